#include "common/platform/system/commented_text.h"

#include <algorithm>

#include "common/platform/system/ansi.h"
#include "common/platform/system/byte_matcher.h"

namespace vh {

namespace {

using bytematch::Fold;

// The bytes and the text they stand for, cut together.
class Cut {
 public:
  Cut(QByteArray &bytes, QString *companion) : bytes_(bytes), companion_(companion) {}
  void begin() {
    outBytes_.clear();
    outBytes_.reserve(bytes_.size());
    outText_.clear();
    if (companion_) outText_.reserve(companion_->size());
  }
  void keep(qsizetype from, qsizetype to) {
    if (to <= from) return;
    outBytes_.append(bytes_.constData() + from, to - from);
    if (companion_) outText_.append(QStringView(*companion_).mid(from, to - from));
  }
  void finish() {
    bytes_ = outBytes_;
    if (companion_) *companion_ = outText_;
  }
  void removeFront(qsizetype n) {
    bytes_.remove(0, n);
    if (companion_) companion_->remove(0, n);
  }

 private:
  QByteArray &bytes_;
  QString *companion_;
  QByteArray outBytes_;
  QString outText_;
};

void removePassages(QByteArray &buf, const QList<CommentCodePair> &pairs, Cut &cut) {
  for (const CommentCodePair &pair : pairs) {
    const QByteArray startCode = ansiBytes(pair.startCode);
    const QByteArray endCode = ansiBytes(pair.endCode);
    const qsizetype n = buf.size();
    qsizetype pos = 0;
    bool found = false;
    // Once the end code is missing behind some index it is missing behind
    // every later one: remember that instead of scanning again for every
    // unclosed start code.
    qsizetype endMissingFrom = n + 1;
    for (qsizetype rounds = 0; rounds <= n; ++rounds) {
      const qsizetype s = bytematch::find(buf.constData(), n, pos, startCode, Fold::Letters);
      if (s < 0) break;
      if (!found) {
        cut.begin();
        found = true;
      }
      if (pair.keepsEnclosedText()) {
        cut.keep(pos, s);
        pos = s + startCode.size();
        const qsizetype e =
            pos >= endMissingFrom ? -1 : bytematch::find(buf.constData(), n, pos, endCode, Fold::Letters);
        if (e >= 0) {
          cut.keep(pos, e);
          pos = e + endCode.size();
        } else {
          endMissingFrom = std::min(endMissingFrom, pos);
        }
      } else {
        const qsizetype e = bytematch::find(buf.constData(), n, s + startCode.size(), endCode, Fold::Letters);
        if (e < 0) break;
        cut.keep(pos, s);
        pos = e + endCode.size();
      }
    }
    if (found) {
      cut.keep(pos, n);
      cut.finish();
    }
  }
}

void removeLines(QByteArray &buf, const QString &indicator, Cut &cut) {
  const QByteArray marker = ansiBytes(indicator);
  if (marker.isEmpty()) return;
  const qsizetype n = buf.size();
  cut.begin();
  qsizetype pos = 0;
  for (;;) {
    const qsizetype m = bytematch::find(buf.constData(), n, pos, marker, Fold::Letters);
    if (m < 0) break;
    if (lineStartAt(buf, m) < 0) {
      cut.keep(pos, m + marker.size());
      pos = m + marker.size();
      continue;
    }
    const qsizetype lineEnd = bytematch::find(buf.constData(), n, m, "\r\n", Fold::Exact);
    if (lineEnd < 0) break;
    cut.keep(pos, m);
    pos = lineEnd + 2;
  }
  cut.keep(pos, n);
  cut.finish();
}

void trimLeadingLineBreaks(const QByteArray &buf, Cut &cut) {
  qsizetype k = 0;
  while (k < buf.size() && (buf[k] == '\r' || buf[k] == '\n')) ++k;
  if (k >= 5) cut.removeFront(k - 2);
}

}  // namespace

qsizetype lineStartAt(QByteArrayView bytes, qsizetype index) {
  if (index == 0) return 0;
  if (index >= 2 && index <= bytes.size() && bytes[index - 2] == '\r' && bytes[index - 1] == '\n') return index;
  return -1;
}

QByteArray withoutCommentedText(QByteArray bytes, const CommentSettings &settings, QString *companion) {
  if (companion && companion->size() != bytes.size()) companion = nullptr;
  Cut cut(bytes, companion);
  if (settings.checkCommentCodes) removePassages(bytes, settings.pairs, cut);
  if (settings.checkCommentLines) removeLines(bytes, settings.commentIndicator, cut);
  if (settings.checkCommentCodes || settings.checkCommentLines) trimLeadingLineBreaks(bytes, cut);
  return bytes;
}

}  // namespace vh
