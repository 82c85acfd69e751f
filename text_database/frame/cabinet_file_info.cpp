#include "text_database/frame/cabinet_file_info.h"

#include "common/platform/system/vb_format.h"

namespace vh::cabinet {

namespace {
// The size as the field shows it ("1,234,567", "" or "0") written again
// with thousands separators; nothing for none.
QString sizeAgain(const QString &field) {
  QString digits;
  for (const QChar c : field)
    if (c.isDigit()) digits += c;
  if (digits.isEmpty()) return QString();
  return formatNumber(digits.toDouble(), QStringLiteral("###,###"));
}
}  // namespace

QString cabinetFileInfoClipText(const QStringList &t) {
  return QStringLiteral("\r\nFile: ") + t.value(0) + QStringLiteral("\r\nPath: ") + t.value(3) +
         QStringLiteral("\r\nSize: ") + sizeAgain(t.value(2)) + QStringLiteral(" bytes\r\nArchived: ") + t.value(1) +
         QStringLiteral("\r\n\r\n");
}

ShortFormLayout cabinetFileInfoLayout() {
  ShortFormLayout layout;
  layout.fields = {0, 3, 2, 1};
  layout.captions = {QStringLiteral("File name"), QStringLiteral("File path"), QStringLiteral("File size"),
                     QStringLiteral("Archived")};
  layout.clipButton = true;
  layout.clipCaption = QStringLiteral("&Put in clipboard");
  layout.clipText = cabinetFileInfoClipText;
  layout.pasteHint = false;
  layout.okCaption = QStringLiteral("&Close");
  layout.explorerButton = false;
  layout.moreInfoButton = false;
  // Room for a folder of some depth beside its caption.
  layout.minWidthTwips = 9000;
  return layout;
}

}  // namespace vh::cabinet
