# The browser build (docs/web.md): the C libraries come static from the prefix that
# scripts/web-deps builds from Debian's sources; emscripten's own ports are never used,
# so every archive is named by its path (emcc would turn -lSDL2_mixer into a port).
set(WD_WEB_PREFIX "$ENV{WD_WEB_PREFIX}" CACHE PATH "The library prefix that scripts/web-deps prints")
if(NOT EXISTS "${WD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "WD_WEB_PREFIX='${WD_WEB_PREFIX}' holds no libraries: pass the last line of scripts/web-deps")
endif()

# emcc's JavaScript passes need acorn from Debian's node modules.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")

# emscripten's libc++ 13 lacks <coroutine> and from_chars for double: web/compat fills both in.
include_directories(BEFORE ${CMAKE_SOURCE_DIR}/web/compat)
# clang 14 finds the coroutine traits there and warns that LLVM 15 will not.
# Coroutines that resume another one from await_suspend (symmetric transfer) need
# WebAssembly's tail calls.
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)

function(wd_web_archives target)
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${WD_WEB_PREFIX}/include ${WD_WEB_PREFIX}/include/SDL2
                                                      ${WD_WEB_PREFIX}/include/freetype2)
  foreach(archive ${ARGN})
    target_link_libraries(${target} INTERFACE ${WD_WEB_PREFIX}/lib/lib${archive}.a)
  endforeach()
endfunction()
wd_web_archives(wd_web_spng spng z)
wd_web_archives(wd_web_engine png16 z)
wd_web_archives(wd_web_sdl SDL2_mixer vorbisfile vorbis ogg SDL2_ttf freetype SDL2)
set(WD_ENGINE_LIBS wd_web_engine)
set(WD_SDL_LIBS wd_web_sdl)

# SDL's audio calls these library functions from JavaScript; the names start with $,
# which survives only in a response file.
set(WD_WEB_LIBRARY_FUNCS ${CMAKE_BINARY_DIR}/web-library-funcs.json)
file(WRITE ${WD_WEB_LIBRARY_FUNCS} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
# The browser seams' JavaScript halves allocate with the C library's malloc, and the
# data folder is kept in IndexedDB (IDBFS). binaryen inlines every function that has
# one caller, however large, which made main one function of 140 KB (every component's
# registration) that the engine compiles on its first call, alone: a few milliseconds
# of each start. Only small ones are inlined so.
set(WD_WEB_LINK_OPTIONS -O2 -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=500
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WD_WEB_LIBRARY_FUNCS}" -sEXPORTED_FUNCTIONS=_main,_malloc,_free -lidbfs.js)

# The page: weddingday.html from web/weddingday.html, its script, wasm and asset pack,
# the manifest, the icons and the service worker, all in the build folder.
function(wd_web_page target)
  set(out ${CMAKE_BINARY_DIR})
  # The asset pack's folder, staged with its pictures recompressed (web/stage-assets).
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  add_custom_command(OUTPUT ${out}/web-assets.stamp
                     COMMAND ${CMAKE_SOURCE_DIR}/web/stage-assets ${CMAKE_SOURCE_DIR}/assets ${out}/web-assets
                     COMMAND ${CMAKE_COMMAND} -E touch ${out}/web-assets.stamp
                     DEPENDS ${assets} ${CMAKE_SOURCE_DIR}/web/stage-assets
                     COMMENT "Staging the asset pack")
  add_custom_target(${target}-assets DEPENDS ${out}/web-assets.stamp)
  add_dependencies(${target} ${target}-assets)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE ${WD_WEB_LINK_OPTIONS} -sENVIRONMENT=web -sMINIFY_HTML=0
                      --shell-file ${CMAKE_SOURCE_DIR}/web/weddingday.html
                      "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/sdl/PageScript.pre.js"
                      --preload-file ${out}/web-assets@/assets)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/weddingday.html
                                                             ${CMAKE_SOURCE_DIR}/src/sdl/PageScript.pre.js
                                                             ${out}/web-assets.stamp)

  # The same program for node, reading the real file system: the script suite runs on it.
  get_target_property(sources ${target} SOURCES)
  add_executable(${target}-node ${sources})
  target_link_libraries(${target}-node PRIVATE wd_game wd_sdl)
  target_compile_definitions(${target}-node PRIVATE WD_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
  set_target_properties(${target}-node PROPERTIES SUFFIX ".js")
  target_link_options(${target}-node PRIVATE ${WD_WEB_LINK_OPTIONS} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node-early-compile.pre.js")
  set_property(TARGET ${target}-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node-early-compile.pre.js)

  add_custom_command(OUTPUT ${out}/weddingday-sw.js ${out}/manifest.webmanifest
                     COMMAND ${CMAKE_SOURCE_DIR}/web/make-offline-files ${CMAKE_SOURCE_DIR}/web ${out}
                     DEPENDS ${target} ${CMAKE_SOURCE_DIR}/web/make-offline-files ${CMAKE_SOURCE_DIR}/web/weddingday-sw.js
                             ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
                     COMMENT "Service worker, manifest, icons and precompressed files")
  add_custom_target(${target}-offline ALL DEPENDS ${out}/weddingday-sw.js ${out}/manifest.webmanifest)
endfunction()

# Page tests waiting for a browser seam, named by file (none now).
set(WD_WEB_PENDING)

# The web tests (label "web"): the script suite and the demo on the node build, and
# the page in headless Chromium (tests/web/, puppeteer-core from npm).
function(wd_web_tests)
  set(runner ${CMAKE_SOURCE_DIR}/tests/web/run-script)
  set(program $<TARGET_FILE:weddingday-node>)
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.wds)
  foreach(script ${scripts} ${CMAKE_SOURCE_DIR}/assets/scripts/demo.wds)
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME web_script_${name}
             COMMAND ${runner} ${program} --headless --script ${script} --assets ${CMAKE_SOURCE_DIR}/assets
                     --data-dir ${CMAKE_BINARY_DIR}/script-data/${name} --fresh-data
                     --screenshots ${CMAKE_BINARY_DIR}/script-screenshots/${name})
    set_tests_properties(web_script_${name} PROPERTIES LABELS web TIMEOUT 300)
  endforeach()
  # Tests whose answers must be the same natively and in the browser run on node too:
  # GoogleTest compiled from the sources of Debian's googletest (which libgtest-dev
  # brings, scripts/install-deps). The runtime may end early with status 0, so a run
  # passes on GoogleTest's own summary line only.
  set(gtest /usr/src/googletest/googletest)
  add_library(wd_web_gtest STATIC ${gtest}/src/gtest-all.cc ${gtest}/src/gtest_main.cc)
  target_include_directories(wd_web_gtest SYSTEM PUBLIC ${gtest}/include PRIVATE ${gtest})
  add_executable(wd_web_same_answers ${CMAKE_SOURCE_DIR}/tests/engine/core/RandomStreamTest.cpp)
  target_link_libraries(wd_web_same_answers PRIVATE wd_engine wd_web_gtest)
  set_target_properties(wd_web_same_answers PROPERTIES SUFFIX ".js")
  target_link_options(wd_web_same_answers PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1)
  add_test(NAME web_same_answers COMMAND node --no-experimental-fetch --experimental-wasm-return-call
                                        $<TARGET_FILE:wd_web_same_answers>)
  set_tests_properties(web_same_answers PROPERTIES LABELS web TIMEOUT 120
                       PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [0-9]+ tests?\\."
                       FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
  # The spa test compares the page with the native game's screenshot of the same drag.
  set(WD_NATIVE_GAME ${CMAKE_SOURCE_DIR}/build/tests/weddingday CACHE FILEPATH "The native game, for the spa test")
  file(GLOB page_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/*.test.mjs)
  foreach(test ${page_tests})
    get_filename_component(name ${test} NAME_WE)
    add_test(NAME web_page_${name} COMMAND node ${test} ${CMAKE_BINARY_DIR} ${WD_NATIVE_GAME})
    set_tests_properties(web_page_${name} PROPERTIES LABELS web TIMEOUT 300 RESOURCE_LOCK chromium)
    if(name IN_LIST WD_WEB_PENDING)
      set_tests_properties(web_page_${name} PROPERTIES DISABLED TRUE)
    endif()
  endforeach()
endfunction()
