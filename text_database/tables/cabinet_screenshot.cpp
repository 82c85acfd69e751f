// The pictures of VH_Cabinet's windows that the documentation shows, each
// opened from its command over the sample table: the row colour, the
// design of a new table, find and replace, the fields and delimiter of a
// copy, the text table's format, the range of rows and the row height.

#include <QApplication>
#include <QListWidget>

#include "common/table_files/table_grid_dialogs.h"
#include "common/testing/layout_check.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/format_table_window.h"
#include "text_database/tables/table_dialogs.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

TEST_F(CabinetTest, RowColourWindowPicture) {
  start({sample()});
  frame->resize(1200, 760);
  frame->show();
  frmRowColour::setRunner([](frmRowColour &w) {
    w.lstColourOptions->setCurrentRow(5);
    w.adjustSize();
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("cabinet-row-colour.png"));
    w.reject();
  });
  active()->mnuFormat_RowColour_Clack();
  frmRowColour::setRunner(nullptr);
}

// Shows the window as it opens, keeps its picture and closes it.
template <class Window>
void pictureOf(const QString &name) {
  Window::setRunner([name](Window &w) {
    w.QDialog::show();
    QApplication::processEvents();
    vh::test::keepPicture(w, name);
    w.reject();
  });
}

TEST_F(CabinetTest, TheNewWindowsPictures) {
  start({sample()});
  frame->resize(1200, 760);
  frame->show();
  pictureOf<frmTableFindReplace>(QStringLiteral("cabinet-find-replace.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_Replace"));
  frmTableFindReplace::setRunner(nullptr);
  pictureOf<frmDelimiterType>(QStringLiteral("cabinet-copy-fields.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuCopyTableToClipboard"));
  frmDelimiterType::setRunner(nullptr);
  frmChooseRange::setRunner([](frmChooseRange &w) { w.cmdProceed_Click(); });
  pictureOf<frmFormatTable>(QStringLiteral("cabinet-text-table.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_MakeTable"));
  frmFormatTable::setRunner(nullptr);
  frmChooseRange::setRunner(nullptr);
  pictureOf<frmChooseRange>(QStringLiteral("cabinet-range.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuCalc_Add"));
  frmChooseRange::setRunner(nullptr);
  pictureOf<frmSetRowHeight>(QStringLiteral("cabinet-row-height.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_SetRowHeight"));
  frmSetRowHeight::setRunner(nullptr);
  pictureOf<frmDesignTable>(QStringLiteral("cabinet-design-table.png"));
  vh::test::runCommand(frame.get(), QStringLiteral("mnuEdit_DesignDb"));
  frmDesignTable::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::cabinet::test
