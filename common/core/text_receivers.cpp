#include "common/core/text_receivers.h"

#include <QHash>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {
QHash<int, TextReceiverLookup> &receivers() {
  static QHash<int, TextReceiverLookup> map;
  return map;
}
}  // namespace

void registerTextReceiver(int code, TextReceiverLookup lookup) { receivers().insert(code, std::move(lookup)); }

void unregisterTextReceiver(int code) { receivers().remove(code); }

ScopedTextReceiver::ScopedTextReceiver(int code, TextReceiverLookup lookup) : code_(code) {
  const auto it = receivers().constFind(code);
  if (it != receivers().constEnd()) before_ = *it;
  registerTextReceiver(code, std::move(lookup));
}

ScopedTextReceiver::~ScopedTextReceiver() {
  if (before_) registerTextReceiver(code_, *before_);
  else unregisterTextReceiver(code_);
}

std::optional<TextReceiver> textReceiver(int code) {
  const auto it = receivers().constFind(code);
  if (it == receivers().constEnd() || !*it) return std::nullopt;
  TextReceiver r = (*it)();
  if (!r.text) return std::nullopt;
  return r;
}

namespace {

bool insertInto(const std::optional<TextReceiver> &r, const QByteArray &rtf, const QString &plain) {
  if (!r) return false;
  TextControl &t = *r->text;
  Host::current().setValue(QStringLiteral("InsertStartPos"), t.selStart());
  if (r->plainOnly || rtf.isEmpty()) {
    t.setSelText(plain);
  } else {
    if (!r->replaceSelection) t.setSelLength(0);
    t.setRtfSelText(rtf);
  }
  t.setDataChanged(true);
  if (r->markAltered) r->markAltered();
  return true;
}

}  // namespace

bool insertIntoReceiver(int code, const QByteArray &rtf, const QString &plain) {
  return insertInto(textReceiver(code), rtf, plain);
}

bool insertIntoReceiverOverSelection(int code, const QByteArray &rtf, const QString &plain) {
  std::optional<TextReceiver> r = textReceiver(code);
  if (r) r->replaceSelection = true;
  return insertInto(r, rtf, plain);
}

}  // namespace vh
