// The browser's variant of PictureShare: after the parental gate, the picture is
// offered through the browser's share sheet where it can share files (phones),
// else it is downloaded as a file. The page answers later, between frames; the
// outcome then goes to the caller.
#include "platform/net/PictureShare.h"

#include <emscripten.h>

#include <map>
#include <memory>
#include <utility>

#include "engine/net/ParentalGate.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

// The shares the page has not answered yet, by id.
std::map<int, std::function<void(const PictureShare::Outcome&)>>& Waiting() {
  static std::map<int, std::function<void(const PictureShare::Outcome&)>> waiting;
  return waiting;
}

// Answers wd_share_done(id, kind): 1 shared through the sheet, 2 downloaded,
// 0 the player closed the sheet, -1 the browser refused.
EM_JS(void, wd_share_picture, (const unsigned char* bytes, int size, const char* name, int id), {
  const fileName = UTF8ToString(name);
  const file = new File([HEAPU8.slice(bytes, bytes + size)], fileName, { type: "image/png" });
  const done = (kind) => _wd_share_done(id, kind);
  if (navigator.canShare && navigator.canShare({ files: [file] })) {
    navigator.share({ files: [file], title: "Wedding Day" })
        .then(() => done(1), (error) => done(error && error.name === "AbortError" ? 0 : -1));
    return;
  }
  try {
    const url = URL.createObjectURL(file);
    const link = document.createElement("a");
    link.href = url;
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    done(2);
  } catch (error) {
    done(-1);
  }
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wd_share_done(int id, int kind) {
  auto it = Waiting().find(id);
  if (it == Waiting().end()) return;
  std::function<void(const PictureShare::Outcome&)> done = std::move(it->second);
  Waiting().erase(it);
  PictureShare::Outcome outcome;
  if (kind == 1) {
    Log::Info("Share: picture offered through the share sheet");
    outcome = {PictureShare::Outcome::Kind::Shared, ""};
  } else if (kind == 2) {
    Log::Info("Share: picture downloaded");
    outcome = {PictureShare::Outcome::Kind::Shared, "your downloads"};
  } else if (kind == 0) {
    Log::Info("Share: the share sheet was closed; nothing was shared");
  } else {
    Log::Error("Share: the browser refused the picture; it is not shared");
    outcome.kind = PictureShare::Outcome::Kind::Failed;
  }
  if (done) done(outcome);
}

void PictureShare::Share(std::vector<std::uint8_t> png, std::string fileName,
                         std::function<void(const Outcome&)> done) {
  auto picture = std::make_shared<std::vector<std::uint8_t>>(std::move(png));
  ParentalGate::Ask("sharing " + fileName, [picture, fileName, done = std::move(done)](bool granted) mutable {
    if (!granted) {
      if (done) done({Outcome::Kind::Refused, {}});
      return;
    }
    static int lastId = 0;
    const int id = ++lastId;
    Waiting()[id] = std::move(done);
    wd_share_picture(picture->data(), static_cast<int>(picture->size()), fileName.c_str(), id);
  });
}

}  // namespace wd
