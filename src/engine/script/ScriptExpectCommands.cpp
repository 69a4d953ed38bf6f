/*
 * Compares the state of the running app with what a script line states, and answers with a step:
 * Next when they agree, a failure naming both sides when they differ, a usage or script error when
 * the line itself cannot be judged. Handlers check their arguments, then look up the node or
 * component through NodeAt or ComponentAt, which leave the step to return in an out parameter. No
 * frame is run here, so a check sees the app exactly as the previous command left it. Commands
 * that need time to pass, such as wait_scene, have to come before the check.
 */
#include "engine/script/ScriptExpectCommands.h"

#include <climits>
#include <filesystem>
#include <optional>

#include "engine/script/ScriptLog.h"
#include "engine/script/ScriptPath.h"
#include "engine/script/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/render/TreeRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/DataFolder.h"
#include "platform/render/Image.h"
#include "platform/paint/PaintSurface.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace wd {
namespace {

using Step = ScriptRunner::Step;
constexpr std::size_t kLogLinesShown = 5;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
std::string Word(bool value) { return value ? "true" : "false"; }

// Resolves argument i as a path; the node (maybe null) or nullopt with `step` set to the error.
std::optional<Node*> NodeAt(ScriptRunner& r, const ScriptCommand& c, std::size_t i, Step& step) {
  // There are three outcomes: no value for a path that does not parse, a held null for a path that
  // names no node, and a held node. Callers must test the optional first and then the pointer,
  // since a missing node still counts as a value.
  std::string error;
  const std::optional<ScriptPath> path = ScriptPath::Parse(c.arg(i).text, &error);
  if (!path) {
    step = r.Error(c, error);
    return std::nullopt;
  }
  return path->Resolve();
}

// Compares once and does not wait: a scene that arrives a frame later fails here, where wait_scene
// would keep running frames until its time-out.
Step ExpectScene(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 1) return r.Usage(c, "expect scene NAME");
  const std::string& found = r.world().sceneName();
  return found == c.arg(0).text ? Step::Next : r.Fail(c, "scene " + c.arg(0).text, "scene " + found);
}

// expect active / expect exists: PATH true|false, tested by `holds`.
Step ExpectNodeFlag(ScriptRunner& r, const ScriptCommand& c, const char* what, bool (*holds)(const Node*)) {
  const std::optional<bool> expected = c.Bool(1);
  if (c.argCount() != 2 || !expected) return r.Usage(c, std::string("expect ") + what + " PATH true|false");
  Step error = Step::Error;
  const std::optional<Node*> node = NodeAt(r, c, 0, error);
  if (!node) return error;
  // A missing node reaches `holds` as null, so every predicate passed in must accept null. This is
  // what lets "expect exists PATH false" pass for a path that names nothing.
  const bool found = holds(*node);
  if (found == *expected) return Step::Next;
  return r.Fail(c, Quoted(c.arg(0).text) + " " + what + " " + Word(*expected), *node ? Word(found) : "no such node");
}

// How the store holds a key: absent, 7 (an int) or "seven" (a string).
std::string StoredPref(const std::string& key) {
  if (!Prefs::HasKey(key)) return "absent";
  // The store is asked twice with different fallbacks. Equal answers cannot both be the fallback,
  // so the key holds an int, even when that int is INT_MIN or INT_MAX; with one fallback, a stored
  // value equal to it could not be told from a missing int.
  const int low = Prefs::GetInt(key, INT_MIN);
  if (low == Prefs::GetInt(key, INT_MAX)) return std::to_string(low);
  return Quoted(Prefs::GetString(key));
}

Step ExpectPref(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 2) return r.Usage(c, "expect pref KEY VALUE|absent");
  const std::string& key = c.arg(0).text;
  const ScriptToken& value = c.arg(1);
  // Expected and found are compared in the written form of StoredPref, so the type counts as well
  // as the value: 7 stored as an int does not match "7" stored as a string. For the same reason
  // the bare word absent means no such key, while "absent" in quotes means a string with that
  // text.
  std::string expected = Quoted(value.text);
  if (const std::optional<int> number = c.Int(1))
    expected = std::to_string(*number);
  else if (!value.quoted && value.text == "absent")
    expected = "absent";
  const std::string found = StoredPref(key);
  return found == expected ? Step::Next : r.Fail(c, "pref " + key + " = " + expected, found);
}

// A plain file name, or one inside a folder of the data folder ("album/0001.png").
bool IsDataFileName(const std::string& name) {
  // Only the first slash splits the name, and both halves must be plain, so one folder level is
  // the limit: album/0001.png passes, while a/b/c.png leaves b/c.png as its second half and is
  // refused.
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return ScriptCommand::IsPlainFileName(name);
  return ScriptCommand::IsPlainFileName(name.substr(0, slash)) && ScriptCommand::IsPlainFileName(name.substr(slash + 1));
}

Step ExpectFile(ScriptRunner& r, const ScriptCommand& c) {
  const std::string state = c.argCount() == 2 ? c.arg(1).text : "";
  if (state != "exists" && state != "absent") return r.Usage(c, "expect file NAME exists|absent");
  const std::string& name = c.arg(0).text;
  // One leading slash is dropped for this check only; the lookup and the messages below use the
  // name as written. A second leading slash would leave an empty folder name, which is refused.
  if (!IsDataFileName(name.starts_with('/') ? name.substr(1) : name))
    return r.Error(c, "a data folder file is a plain file name such as /Blush.png or album/0001.png, not " +
                          Quoted(name));
  const bool exists = DataFolder::Exists(name);
  if (exists == (state == "exists")) return Step::Next;
  return r.Fail(c, "file " + name + " " + state + " in " + DataFolder::Path(), exists ? "it exists" : "no such file");
}

// Gives the full count but lists only the tail, so that a long window stays readable: with 12
// lines it says 12 and asks for the last 5.
std::string WindowSummary(const ScriptLog& log) {
  if (log.windowSize() == 0) return "no line logged since the previous expect log";
  std::string summary = std::to_string(log.windowSize()) + " lines since the previous expect log, the last:";
  for (const std::string& line : log.WindowTail(kLogLinesShown)) summary += "\n    " + line;
  return summary;
}

Step ExpectLog(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() == 0) return r.Usage(c, "expect log TEXT");
  const std::string text = c.RestFrom(0);
  // Must come before the search, as it can change which lines the window holds. A line without
  // text has already returned by now and leaves the log untouched.
  r.log().RestartAfterGroup();
  if (r.log().FindInWindow(text)) return Step::Next;
  return r.Fail(c, "a log line containing " + Quoted(text), WindowSummary(r.log()));
}

// Searches the window as it stands, without the RestartAfterGroup call that ExpectLog makes. The
// line found is quoted in the failure, so the message shows what matched.
Step ExpectNoLog(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() == 0) return r.Usage(c, "expect nolog TEXT");
  const std::string text = c.RestFrom(0);
  const std::string* line = r.log().FindInWindow(text);
  return line ? r.Fail(c, "no log line containing " + Quoted(text), Quoted(*line)) : Step::Next;
}

// The component T on the node at argument 0; null with `step` set when the node is
// missing (a failure) or has no T (an error).
template <class T>
T* ComponentAt(ScriptRunner& r, const ScriptCommand& c, const char* type, const std::string& expected, Step& step) {
  // `step` is written only on the paths that return null, so callers return it just when they get
  // null. `expected` is passed in because the failure for a missing node is reported here and not
  // by the caller.
  const std::optional<Node*> node = NodeAt(r, c, 0, step);
  if (!node) return nullptr;
  if (!*node) {
    step = r.Fail(c, expected, "no node at " + Quoted(c.arg(0).text));
    return nullptr;
  }
  T* component = (*node)->GetComponent<T>();
  if (!component) step = r.Error(c, "node " + Quoted((*node)->Path()) + " has no " + type);
  return component;
}

bool SpriteMatches(const std::string& spriteName, const std::string& asset) {
  if (spriteName == asset) return true;
  const std::filesystem::path path(spriteName);
  return path.filename() == asset || path.stem() == asset;
}

// What `image` shows, for messages.
std::string SpriteSummary(const Image& image) {
  if (!image.sprite) return "no sprite";
  const IntRect& rect = image.sprite->rect;
  return "sprite " + Quoted(image.sprite->name) + " (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) +
         ", " + std::to_string(rect.w) + " x " + std::to_string(rect.h) + ")";
}

// `expect sprite PATH as PATH2`: both images show one picture, cut out alike.
Step ExpectSameSprite(ScriptRunner& r, const ScriptCommand& c) {
  // Reads arguments 0 and 2 without a count check; ExpectSprite calls it only with exactly three
  // arguments.
  const std::string expected = "the sprite of " + Quoted(c.arg(2).text) + " on " + Quoted(c.arg(0).text);
  Step step = Step::Error;
  const Image* image = ComponentAt<Image>(r, c, "Image", expected, step);
  if (!image) return step;
  const std::optional<Node*> other = NodeAt(r, c, 2, step);
  if (!other) return step;
  if (!*other) return r.Fail(c, expected, "no node at " + Quoted(c.arg(2).text));
  const Image* model = (*other)->GetComponent<Image>();
  if (!model) return r.Error(c, "node " + Quoted((*other)->Path()) + " has no Image");
  // A model without a sprite fails, even if the first image shows none either, so two empty images
  // do not count as alike.
  if (!model->sprite) return r.Fail(c, expected, Quoted(c.arg(2).text) + " shows no sprite");
  // Texture and rectangle decide, not the name: two sprites with different names that cut the same
  // area from one texture are the same picture. The null test comes first because the first image
  // may show no sprite.
  const bool same = image->sprite && image->sprite->texture == model->sprite->texture &&
                    image->sprite->rect == model->sprite->rect;
  return same ? Step::Next : r.Fail(c, expected + ", " + SpriteSummary(*model), SpriteSummary(*image));
}

Step ExpectSprite(ScriptRunner& r, const ScriptCommand& c) {
  // Only an unquoted "as" with three arguments selects this form. With two arguments, "as" is
  // simply the asset name to look for.
  if (c.argCount() == 3 && c.arg(1).text == "as" && !c.arg(1).quoted) return ExpectSameSprite(r, c);
  if (c.argCount() != 2) return r.Usage(c, "expect sprite PATH ASSET | expect sprite PATH as PATH2");
  const std::string& asset = c.arg(1).text;
  const std::string expected = "sprite " + Quoted(asset) + " on " + Quoted(c.arg(0).text);
  Step step = Step::Error;
  const Image* image = ComponentAt<Image>(r, c, "Image", expected, step);
  if (!image) return step;
  if (image->sprite && SpriteMatches(image->sprite->name, asset)) return Step::Next;
  return r.Fail(c, expected, image->sprite ? "sprite " + Quoted(image->sprite->name) : "no sprite");
}

Step ExpectText(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() < 2) return r.Usage(c, "expect text PATH TEXT");
  // Takes the rest of the line as written, so a text of several words needs no quotes and its
  // inner spacing counts in the comparison.
  const std::string text = c.RestFrom(1);
  const std::string expected = "text " + Quoted(text) + " on " + Quoted(c.arg(0).text);
  Step step = Step::Error;
  const Text* label = ComponentAt<Text>(r, c, "Text", expected, step);
  if (!label) return step;
  return label->text == text ? Step::Next : r.Fail(c, expected, "text " + Quoted(label->text));
}

Step ExpectPlaying(ScriptRunner& r, const ScriptCommand& c) {
  const std::optional<bool> playing = c.Bool(1);
  if (c.argCount() != 2 || !playing) return r.Usage(c, "expect playing PATH true|false");
  const std::string expected = Quoted(c.arg(0).text) + " playing " + Word(*playing);
  Step step = Step::Error;
  const AudioSource* source = ComponentAt<AudioSource>(r, c, "AudioSource", expected, step);
  if (!source) return step;
  return source->isPlaying() == *playing ? Step::Next : r.Fail(c, expected, Word(source->isPlaying()));
}

Step ExpectPainted(ScriptRunner& r, const ScriptCommand& c) {
  const std::optional<bool> painted = c.Bool(1);
  if (c.argCount() != 2 || !painted) return r.Usage(c, "expect painted PATH true|false");
  const std::string expected = Quoted(c.arg(0).text) + " painted " + Word(*painted);
  Step step = Step::Error;
  const PaintSurface* surface = ComponentAt<PaintSurface>(r, c, "PaintSurface", expected, step);
  if (!surface) return step;
  return surface->painted() == *painted ? Step::Next : r.Fail(c, expected, Word(surface->painted()));
}

// Where `node` stands in this frame's draw order; -1 when it is not drawn.
long DrawPosition(const std::vector<TreeRenderer::Entry>& order, const Node* node) {
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i].node == node) return static_cast<long>(i);
  return -1;
}

// `expect drawn_over PATH PATH2`: the first node is drawn after the second, so it covers
// it wherever they overlap.
Step ExpectDrawnOver(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 2) return r.Usage(c, "expect drawn_over PATH PATH2");
  const std::string expected = Quoted(c.arg(0).text) + " drawn over " + Quoted(c.arg(1).text);
  Step step = Step::Error;
  const std::optional<Node*> over = NodeAt(r, c, 0, step);
  if (!over) return step;
  const std::optional<Node*> under = NodeAt(r, c, 1, step);
  if (!under) return step;
  const std::vector<TreeRenderer::Entry> order = TreeRenderer::Order(r.world().roots());
  // The place in the list decides, not the sort order number, so two nodes that share a sort order
  // can still be told apart.
  const long top = DrawPosition(order, *over), bottom = DrawPosition(order, *under);
  // Both positions must be known to be 0 or more before they index `order` in the last message.
  if (top < 0) return r.Fail(c, expected, Quoted(c.arg(0).text) + " is not drawn");
  if (bottom < 0) return r.Fail(c, expected, Quoted(c.arg(1).text) + " is not drawn");
  // Strictly later, so naming the same node twice fails.
  if (top > bottom) return Step::Next;
  return r.Fail(c, expected, "drawn under it (sort orders " + std::to_string(order[top].order) + " and " +
                                 std::to_string(order[bottom].order) + ")");
}

}  // namespace

// The two-word names are matched as a whole, so argument 0 in the handlers is the word after them.
void ScriptExpectCommands::Register(ScriptRunner& runner) {
  runner.AddCommand("expect scene", ExpectScene);
  runner.AddCommand("expect active", [](ScriptRunner& r, const ScriptCommand& c) {
    // The null test must stay first, as a missing node is passed in and counts as not active.
    return ExpectNodeFlag(r, c, "active", [](const Node* n) { return n && n->activeInHierarchy(); });
  });
  runner.AddCommand("expect exists", [](ScriptRunner& r, const ScriptCommand& c) {
    return ExpectNodeFlag(r, c, "exists", [](const Node* n) { return n != nullptr; });
  });
  runner.AddCommand("expect pref", ExpectPref);
  runner.AddCommand("expect file", ExpectFile);
  runner.AddCommand("expect log", ExpectLog);
  runner.AddCommand("expect nolog", ExpectNoLog);
  runner.AddCommand("expect sprite", ExpectSprite);
  runner.AddCommand("expect text", ExpectText);
  runner.AddCommand("expect playing", ExpectPlaying);
  runner.AddCommand("expect painted", ExpectPainted);
  runner.AddCommand("expect drawn_over", ExpectDrawnOver);
}

}  // namespace wd
