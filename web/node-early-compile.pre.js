// The node build: its wasm starts compiling (on node's background threads) as soon
// as this script runs, while the rest of the script sets itself up, instead of after.
Module["instantiateWasm"] = (function () {
  const compiled = WebAssembly.compile(require("fs").readFileSync(__filename.replace(/\.js$/, ".wasm")));
  return function (imports, receiveInstance) {
    compiled
      .then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receiveInstance(instance), (reason) => abort(reason));
    return {};
  };
})();
