#include "file_manager/main_window/editor_insert_settings.h"

#include <QString>

#include "common/core/host.h"

namespace vh::shelver {

void bindEditorInsertTools(Host &host) {
  const struct {
    const char *role;
    int line;
  } lines[] = {{"CharTableFont", 514},          {"CharTableWindow.Top", 438},   {"CharTableWindow.Left", 439},
               {"CharTableWindow.Height", 440}, {"CharTableWindow.Width", 441}, {"CharTableCell.Row", 486},
               {"CharTableCell.Column", 487},   {"FieldList.RowHeight", 639},   {"FieldList.AutoRowHeight", 640}};
  for (const auto &l : lines)
    if (!host.hasSetting(QLatin1String(l.role))) host.bindSetting(QLatin1String(l.role), l.line);
  host.setValue(QStringLiteral("CharBoxInsertsInFont"), 1);
  host.setValue(QStringLiteral("HtmlCodesNinePairs"), 1);
  host.setValue(QStringLiteral("FramesInsertTextFrame"), 1);
  host.setValue(QStringLiteral("FindReplaceNoFindOnOneLine"), 1);
  host.setValue(QStringLiteral("FindReplaceFullLabels"), 1);
}

}  // namespace vh::shelver
