/*
 * Puts a question of random digits on an overlay and hands the verdict to the callback given to
 * Ask. One shared state holds the overlay, the question, the digits tapped so far and the
 * callback; a set overlay reference means that a gate is open. Ask fills the state and wires the
 * buttons, which lead to Tap or Cancel. A full entry, a cancel and Answer all end in Reply, which
 * clears the state.
 */
#include "engine/net/ParentalGate.h"

#include "engine/core/World.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/render/Text.h"
#include "platform/ui/Button.h"

namespace wd {
namespace {

constexpr const char* kPrefab = "prefabs/ParentalGate.json";
constexpr int kDigits = 3;
constexpr const char* kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

struct GateState {
  Ref<Node> overlay;
  std::vector<int> question;
  std::vector<int> entered;
  std::function<void(bool granted)> answer;
};

GateState& State() {
  static GateState state;
  return state;
}

void SetLabel(Node* root, std::string_view path, const std::string& text) {
  if (Node* node = root->FindOrNull(path))
    if (auto* label = node->GetComponent<Text>()) label->SetText(text);
}

void Close() {
  GateState& s = State();
  if (Node* overlay = s.overlay.get()) overlay->Destroy();
  s = GateState{};
}

// Closes the gate, then tells the asker.
void Reply(bool granted) {
  // The callback is moved out first because Close resets the whole state. Closing before the call
  // lets the callback ask again and get a new gate instead of a refusal.
  std::function<void(bool)> answer = std::move(State().answer);
  Close();
  if (answer) answer(granted);
}

void Cancel() {
  Log::Info("Parental gate: cancelled");
  Reply(false);
}

void Finish(bool correct) {
  Log::Info(correct ? "Parental gate: passed" : "Parental gate: wrong answer; nothing leaves the app");
  Reply(correct);
}

void Tap(int digit) {
  GateState& s = State();
  // A tap after the gate has closed must not be stored: Ask does not empty the entered digits, so
  // a leftover would spoil the next question.
  if (!s.overlay) return;
  s.entered.push_back(digit);
  std::string shown;
  for (std::size_t i = 0; i < s.entered.size(); ++i) {
    if (i) shown += ' ';
    shown += std::to_string(s.entered[i]);
  }
  if (Node* overlay = s.overlay.get()) SetLabel(overlay, "Panel/Entered/Text", shown);
  // Nothing is judged until the last digit: for 4 0 7, tapping 4 7 0 fails only at the third tap.
  // Finish resets the state, so nothing may use it afterwards.
  if (s.entered.size() == s.question.size()) Finish(s.entered == s.question);
}

void Wire(Node* overlay) {
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string name = "Key" + std::to_string(digit);
    // Each digit is looked up in every row, so a key may sit in whichever row the prefab puts it;
    // absent rows and keys are skipped.
    for (Node* row : {overlay->FindOrNull("Panel/Pad/Row1"), overlay->FindOrNull("Panel/Pad/Row2"),
                      overlay->FindOrNull("Panel/Pad/Row3"), overlay->FindOrNull("Panel/Pad/Row4")}) {
      Node* key = row ? row->FindOrNull(name) : nullptr;
      if (auto* button = key ? key->GetComponent<Button>() : nullptr)
        button->onClick.AddListener([digit] { Tap(digit); });
    }
  }
  if (Node* cancel = overlay->FindOrNull("Panel/ButtonCancel"))
    if (auto* button = cancel->GetComponent<Button>()) button->onClick.AddListener(Cancel);
}

}  // namespace

bool ParentalGate::Enabled() { return Settings::GetBool("parentalGate", true); }

bool ParentalGate::IsOpen() { return static_cast<bool>(State().overlay); }

void ParentalGate::TakeBackKey() {
  World* world = World::Current();
  // The open check comes first, so that without a gate the key stays available to the scene.
  if (IsOpen() && world && world->TakeKeyDown("escape")) Cancel();
}

void ParentalGate::Ask(std::string what, std::function<void(bool granted)> answer) {
  GateState& s = State();
  if (s.overlay) {
    Log::Info("Parental gate: already asking; refused: " + Log::Printable(what));
    if (answer) answer(false);
    return;
  }
  PrefabPtr prefab = Assets::LoadPrefab(kPrefab);
  if (!prefab || !prefab->root()) {
    Log::Error(std::string("Parental gate: cannot load ") + kPrefab + "; refused: " + what);
    if (answer) answer(false);
    return;
  }
  Node* overlay = Node::Instantiate(*prefab->root(), nullptr);
  overlay->MarkPersistent();
  s.overlay = overlay;
  s.answer = std::move(answer);
  std::string words;
  for (int i = 0; i < kDigits; ++i) {
    // The digit indexes kWords, so it must stay within 0 to 9. Digits may repeat: 4 0 4 reads
    // "four, zero, four".
    s.question.push_back(Random::Range(0, 10));
    words += std::string(i ? ", " : "") + kWords[s.question.back()];
  }
  SetLabel(overlay, "Panel/Question", "Tap in order: " + words);
  Wire(overlay);
  Log::Info("Parental gate: asking before " + Log::Printable(what));
}

bool ParentalGate::Answer(bool correct) {
  if (!IsOpen()) return false;
  Finish(correct);
  return true;
}

const std::vector<int>& ParentalGate::Question() { return State().question; }

}  // namespace wd
