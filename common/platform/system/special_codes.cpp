#include "common/platform/system/special_codes.h"

namespace vh {

QString expandSpecialCodes(const QString &text, Qt::CaseSensitivity codeCase) {
  // "^pb" before "^p", so the page break is not read as a paragraph end.
  static const SpecialCodeTable codes = {
      {QStringLiteral("^pb"), QStringLiteral("\f")}, {QStringLiteral("^p"), QStringLiteral("\r\n")},
      {QStringLiteral("^c"), QStringLiteral("\r")},  {QStringLiteral("^l"), QStringLiteral("\n")},
      {QStringLiteral("^t"), QStringLiteral("\t")},  {QStringLiteral("^vt"), QStringLiteral("\v")}};
  return expandSpecialCodes(text, codes, codeCase);
}

QString expandSpecialCodes(const QString &text, const SpecialCodeTable &codes, Qt::CaseSensitivity codeCase) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    bool matched = false;
    for (const auto &[code, chars] : codes) {
      if (QStringView(text).mid(i).startsWith(code, codeCase)) {
        out += chars;
        i += code.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += text[i++];
  }
  return out;
}

}  // namespace vh
