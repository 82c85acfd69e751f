// VH_Shelver's field list and field contents window from the secondary
// text window: the row height, a two-line contents edited in the list, and
// the contents window's toolbar.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/row_height_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/storage_notice.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverFieldListTest : public ShelverFixture {
 protected:
  void makeFiles() override { writeFile("texts/harbour.rtf", "{\\rtf1\\ansi Harbour notes\\par}"); }
  void TearDown() override {
    frm_RTF_HTM::setRunner({});
    frmViewEditField::setRunner({});
    frmListFields::setRunner({});
    frmRowHeight::setRunner({});
    frmShowFieldContents::setRunner({});
    frmClipTmp::setRunner({});
    frmNotifyTmpClip::setRunner({});
    ShelverFixture::TearDown();
  }
  static QAction *actionNamed(QWidget &w, const QString &caption) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
  // The text window on harbour.rtf from the file list, driven by run.
  void inTextWindow(const std::function<void(frm_RTF_HTM &)> &run) {
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
      w.show();
      QApplication::processEvents();
      run(w);
      w.ThisTextCtrl->setDataChanged(false);
      w.TextAltered = false;
      w.close();
    });
    window->dirListView->setFocus();
    window->selectNames({"harbour.rtf"});
    window->action("&View file    ( SpaceBar )")->trigger();
  }
  // "Harbour" made a text field with the contents, through "&Insert field".
  static void insertTextField(frm_RTF_HTM &w, const QString &contents) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(0);
    t.setSelLength(7);
    frmViewEditField::setRunner([contents](frmViewEditField &e) {
      e.optTextField->setChecked(true);
      e.txtFieldEntry->setText(contents);
      e.cmdNewField->click();
    });
    actionNamed(w, "&Insert field")->trigger();
  }
};

TEST_F(ShelverFieldListTest, RowHeightFromTheListsMenuKeepsTheHeightAndBuildsTheListAnew) {
  start({root});
  struct Case {
    bool proceed;
    int typed;
    int keptAfter;  // line 639; its default, 24, while nothing was kept
  };
  const QList<Case> cases = {{false, 55, 24}, {true, 40, 40}};
  int rowHeight = -1, dialogs = 0;
  inTextWindow([&](frm_RTF_HTM &w) {
    insertTextField(w, QStringLiteral("boats"));
    for (const Case &c : cases) {
      frmRowHeight::setRunner([&](frmRowHeight &d) {
        ++dialogs;
        d.List1->setEditText(QString::number(c.typed));
        d.chkUseAutoRowHeight->setChecked(false);
        (c.proceed ? d.cmdProceed : d.cmdCancel)->click();
      });
      frmListFields::setRunner([&](frmListFields &l) {
        l.show();
        QApplication::processEvents();
        QAction *item = actionNamed(l, "Ro&w height");
        ASSERT_NE(item, nullptr);
        item->trigger();
        rowHeight = l.igFields->rowCount() > 0 ? l.igFields->rowHeight(0) : -1;
        l.close();
      });
      w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->textLength());
      QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Insert, Qt::ControlModifier);
      EXPECT_EQ(Host::current().keptValue(QStringLiteral("FieldList.RowHeight"), 0).toInt(), c.keptAfter);
      if (c.proceed) {
        EXPECT_EQ(rowHeight, c.typed);
        EXPECT_EQ(Host::current().DialogResult, 1);
      }
    }
  });
  EXPECT_EQ(dialogs, 2) << "the dialog, not the not-available text";
}

// Ctrl+Y in the list's contents pane hands its selection to the storage
// area as rich text, also after a plain deposit (the file dialog's text
// pane, the quick view) has left its kind behind.
TEST_F(ShelverFieldListTest, TheContentsPanesSelectionGoesToTheStorageAreaAsItsWordsNotItsCodes) {
  start({root});
  Host::current().setValue("ClipDepositKind", 0);
  QString noticeShows, stored;
  frmNotifyTmpClip::setRunner([&](frmNotifyTmpClip &n) {
    noticeShows = n.TXTextControl1->text();
    n.Accept();
  });
  frmClipTmp::setRunner([&](frmClipTmp &c) {
    c.FirstActivation();
    stored = c.TXTempClip->text();
    c.TXTempClip->setText(QString());
    c.close();
  });
  inTextWindow([&](frm_RTF_HTM &w) {
    insertTextField(w, QStringLiteral("quays"));
    frmListFields::setRunner([&](frmListFields &l) {
      l.show();
      QApplication::processEvents();
      l.SelectAll();
      actionNamed(l, "&View text window")->trigger();
      QTest::keyClick(l.rtfAllFields->editor(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(l.rtfAllFields->editor(), Qt::Key_Y, Qt::ControlModifier);
      l.close();
    });
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Insert, Qt::ControlModifier);
  });
  for (const QString &text : {noticeShows, stored}) {
    EXPECT_TRUE(text.contains(QStringLiteral("Text: Harbour"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("quays"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("\\rtf"))) << qPrintable(text);
  }
}

TEST_F(ShelverFieldListTest, ContentsOfTwoLinesKeepTheirLineBreakWhenEditedInTheList) {
  start({root});
  QString edited, dataAfter;
  inTextWindow([&](frm_RTF_HTM &w) {
    insertTextField(w, QStringLiteral("boats\nquays"));
    frmListFields::setRunner([&](frmListFields &l) {
      l.show();
      QApplication::processEvents();
      l.igFields->setCurrentCell(0, 0);
      actionNamed(l, "&Edit contents")->trigger();
      edited = l.txtContents->text();
      l.txtContents->setText(edited + QStringLiteral(" and piers"));
      l.cmdAccept->click();
      l.close();
    });
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Insert, Qt::ControlModifier);
    TextControl &t = *w.ThisTextCtrl;
    t.setFieldCurrent(t.fieldNext(0));
    dataAfter = t.fieldData();
  });
  EXPECT_EQ(edited, QStringLiteral("boats\nquays"));
  EXPECT_EQ(dataAfter, QStringLiteral("boats\nquays and piers"));
}

TEST_F(ShelverFieldListTest, TheContentsWindowsToolbarRunsItsCommands) {
  start({root});
  QStringList tips;
  QString coded;
  bool buttonFocused = false;
  inTextWindow([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(8);
    t.setSelLength(5);  // "notes"
    frmViewEditField::setRunner([](frmViewEditField &e) {
      e.optHyperlink->setChecked(true);
      e.txtFieldURL->setText("https://example.org/~harbour");
      e.cmdNewField->click();
    });
    actionNamed(w, "&Insert field")->trigger();
    frmShowFieldContents::setRunner([&](frmShowFieldContents &c) {
      c.show();
      QApplication::processEvents();
      buttonFocused = c.cmdGotoLink->hasFocus() || QApplication::focusWidget() == c.cmdGotoLink;
      for (QAction *a : c.tbToolbar->actions()) tips << a->toolTip();
      c.txtHyperLink->setText(QStringLiteral("https://example.org/~quay"));
      for (QAction *a : c.tbToolbar->actions())
        if (a->toolTip() == QStringLiteral("Convert link to Hex codes")) a->trigger();
      coded = c.txtHyperLink->text();
      c.close();
    });
    QTextCursor inLink(t.document());
    inLink.setPosition(10);
    t.setSelStart(0);
    const QRect r = t.editor()->cursorRect(inLink);
    QTest::mouseClick(t.editor()->viewport(), Qt::LeftButton, Qt::ShiftModifier, r.center());
    QApplication::processEvents();
  });
  const QStringList expected = {"Close this window",       "Get browser to load link",      "Get file to load",
                                "Write back any changes to text", "Get program to edit file with",
                                "Convert link to Hex codes"};
  EXPECT_EQ(tips, expected);
  EXPECT_EQ(coded, QStringLiteral("https://example.org/%7Equay"));
  EXPECT_TRUE(buttonFocused);
}

TEST_F(ShelverFieldListTest, TheFieldEditorsToolbarCreatesAndWritesBackTheField) {
  start({root});
  bool newModeTools = false, editModeTools = false;
  QString dataAfter;
  inTextWindow([&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(0);
    t.setSelLength(7);
    frmViewEditField::setRunner([&](frmViewEditField &e) {
      newModeTools = e.tbNewField->isEnabled() && !e.tbWriteBack->isEnabled();
      e.optTextField->setChecked(true);
      e.txtFieldEntry->setText("boats");
      e.tbNewField->trigger();
    });
    actionNamed(w, "&Insert field")->trigger();
    t.setSelStart(2);
    frmViewEditField::setRunner([&](frmViewEditField &e) {
      editModeTools = !e.tbNewField->isEnabled() && e.tbWriteBack->isEnabled();
      e.txtFieldEntry->setText("quays");
      e.tbWriteBack->trigger();
    });
    actionNamed(w, "&Edit current field")->trigger();
    t.setFieldCurrent(t.fieldNext(0));
    dataAfter = t.fieldData();
  });
  EXPECT_TRUE(newModeTools);
  EXPECT_TRUE(editModeTools);
  EXPECT_EQ(dataAfter, QStringLiteral("quays"));
}

}  // namespace
}  // namespace vh::shelver
