// The pictures of the quick font window, the tab width window, the
// align-and-indent window, the field list's row-height dialog and the
// eight-colour chooser.

#include <QApplication>
#include <QListWidget>

#include "common/core/host.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/row_height_dialog.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/colour_chooser.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

class FormatDialogPictures : public test::HostedTest<Host> {};

TEST_F(FormatDialogPictures, QuickFontTabsAndIndents) {
  host_.setValue(QStringLiteral("CurrentFontInfo"), QStringList{QStringLiteral("DejaVu Serif"), QStringLiteral("14")});
  host_.setValue(QStringLiteral("FontStyleFlags"), QVariantList{0, 1, 0, 0, 0, 0});
  host_.setValue(QStringLiteral("SubSuperOffset"), 48);
  {
    frmQuickNameSize w;
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-quick-font.png"));
  }
  TextControl text;
  text.setText(QStringLiteral("A paragraph\tto be indented."));
  {
    int width = 567;
    frmTabWidth w(text, width);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-tab-width.png"));
  }
  {
    host_.setValue(QStringLiteral("IndentMode"), 1);
    frmIndent w(text);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-align-and-indent.png"));
  }
  {
    frmRowHeight w;
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-row-height.png"));
  }
  {
    frmChooseColour w;
    w.lstColours->setCurrentRow(2);
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-eight-colours.png"));
  }
}

}  // namespace
}  // namespace vh
