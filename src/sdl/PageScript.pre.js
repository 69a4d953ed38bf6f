// Scripts in the page. The page's address may name a script to play through the
// page's own frames instead of the game:
//   ?script=URL    a script from this page's origin
//   #script=TEXT   the script's text, percent-encoded
//   &seed=N        in either part: the seed of the run (default 1, as headless)
// The command line then becomes "--script /page-script.wds --window --fresh-data
// --data-dir /script-data [--seed N]": a fresh data folder of its own, so a script
// never touches the player's saved game. The runner's lines go to the console and
// the title tells the end ("script: passed (N frames)" or "script: failed: LINE").
(function () {
  if (typeof location === "undefined") return;
  const fields = (text) => {
    const found = {};
    for (const part of text.split("&")) {
      const at = part.indexOf("=");
      if (at <= 0) continue;
      try {
        found[part.slice(0, at)] = decodeURIComponent(part.slice(at + 1));
      } catch (error) {
        console.error("Page script: the address's " + part.slice(0, at) + " is not percent-encoded text");
      }
    }
    return found;
  };
  const query = fields(location.search.slice(1));
  const fragment = fields(location.hash.slice(1));
  if (!("script" in query) && !("script" in fragment)) return;
  const file = "/page-script.wds";
  const args = ["--script", file, "--window", "--fresh-data", "--data-dir", "/script-data"];
  const seed = "seed" in fragment ? fragment.seed : query.seed;
  if (seed !== undefined) args.push("--seed", seed);
  Module["arguments"] = (Module["arguments"] || []).concat(args);
  Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    if ("script" in fragment) {
      FS.writeFile(file, fragment.script);
      return;
    }
    let url = null;
    try {
      url = new URL(query.script, location.href);
    } catch (error) {
    }
    if (!url || url.origin !== location.origin) {
      console.error("Page script: " + query.script + " is not an address of this page's origin");
      return;
    }
    addRunDependency("page-script");
    fetch(url, { cache: "no-store" })
      .then((response) => (response.ok ? response.text() : Promise.reject(new Error("HTTP status " + response.status))))
      .then((text) => FS.writeFile(file, text))
      .catch((error) => console.error("Page script: cannot fetch " + url + ": " + error.message))
      .finally(() => removeRunDependency("page-script"));
  });
})();
