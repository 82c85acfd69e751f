// Settings lines kept by the windows that own them, written at exit and
// read back by the same window at the next opening.

#include <QAction>
#include <QCheckBox>
#include <gtest/gtest.h>

#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

class ScribeSettingsLinesTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmMyGetFile::setRunner({});
    frm_RTF_HTM::setRunner({});
    frmSetForegroundColour::setRunner({});
    ScribeTest::TearDown();
  }
  // The settings written as at exit and read back as at the next start.
  void writeAndReadBack() {
    ASSERT_TRUE(G().settings.write(path(kSettingsFileName)));
    for (int l : {224, 225, 226, 227, 1118, 1168, 1236}) G().settings.set(l, 0);
    G().settings.read(path(kSettingsFileName));
  }
};

TEST_F(ScribeSettingsLinesTest, TheFileDialogKeepsItsPlaceCheckBoxesAndHtmlFilesInItsLines) {
  start();
  ASSERT_EQ(G().settings.number(line::StandardFileDialog), 0);
  int shown = 0;
  bool checkable = false, html = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    ++shown;
    d.show();
    html = d.chkShowHTMLfiles->isChecked();
    checkable = G().settings.number(1118) == 1;
    if (shown == 1) {
      d.setGeometry(40, 50, 900, 600);
      QAction *checking = d.findChild<QAction *>(QStringLiteral("mnuView_ListViewChecking"));
      ASSERT_TRUE(checking);
      checking->trigger();
      d.chkShowHTMLfiles->click();
    }
    d.Cancel();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(shown, 1);
  EXPECT_FALSE(checkable);
  EXPECT_FALSE(html);
  // Top, left, height, width in twips; check boxes on both of their lines.
  EXPECT_GT(G().settings.number(226), 0);
  EXPECT_GT(G().settings.number(227), 0);
  writeAndReadBack();
  EXPECT_EQ(G().settings.number(1118), 1);
  EXPECT_EQ(G().settings.number(1168), 1);
  EXPECT_EQ(G().settings.number(1236), 1);
  EXPECT_GT(G().settings.number(227), 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(shown, 2);
  EXPECT_TRUE(checkable);
  EXPECT_TRUE(html);
}

TEST_F(ScribeSettingsLinesTest, TheSecondaryTextWindowKeepsItsPlaceViewModeAndColoursAndTakesTheDocumentsZoom) {
  start();
  G().settings.set(line::DefaultZoom, 125);  // the zoom the documents left
  int shown = 0, zoom = 0, viewMode = -1;
  QColor background;
  TwipsRect place;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    ++shown;
    w.show();
    zoom = w.ThisTextCtrl->zoomFactor();
    viewMode = w.ThisTextCtrl->viewMode();
    background = w.ThisTextCtrl->editor()->palette().color(QPalette::Base);
    place = placementOf(&w);
    if (shown == 1) {
      applyPlacement(&w, TwipsRect{1500, 1200, 9000, 6000});
      w.DoThisZoomIn();
      w.ToggleViewMode();
      // "Set text  co&lours" (Ctrl+L): the default background for the window.
      frmSetForegroundColour::setRunner([](frmSetForegroundColour &) {
        Host &h = Host::current();
        h.setValue(QStringLiteral("ColourApplyMode"), 2);
        h.setValue(QStringLiteral("ColourTarget"), 0);
        h.setValue(QStringLiteral("DefaultBackColour"), 0xE0FFFF);
        h.DialogResult = 0;
      });
      w.ColoursCommand();
    }
    w.close();
  });
  frmMyGetFile::setRunner([](frmMyGetFile &d) {
    d.show();
    d.StartNewText();  // Ctrl+N
    d.Cancel();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(zoom, 125);
  EXPECT_EQ(viewMode, 0);
  // Lines 977 to 980: top, left, width, height in twips; 1181 the view
  // mode; 760 the background; 12 the zoom it shares with the documents.
  const TwipsRect kept{int(G().settings.number(978)), int(G().settings.number(977)), int(G().settings.number(979)),
                       int(G().settings.number(980))};
  EXPECT_EQ(kept.left, 1500);
  EXPECT_EQ(kept.top, 1200);
  EXPECT_EQ(kept.width, 9000);
  EXPECT_EQ(kept.height, 6000);
  EXPECT_EQ(G().settings.number(1181), 2);
  EXPECT_EQ(G().settings.number(760), 0xE0FFFF);
  EXPECT_EQ(G().settings.number(line::DefaultZoom), 150);

  // The next run: the lines are all that is left of the last one.
  writeAndReadBack();
  for (const char *name : {"TextWindow.Left", "TextWindow.Top", "TextWindow.Width", "TextWindow.Height",
                           "TextWindowViewMode", "TextWindowBackColour", "LastZoom"})
    host->setValue(QLatin1String(name), QVariant());
  G().settings.set(line::DefaultZoom, 175);  // a document zoomed since
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(shown, 2);
  EXPECT_EQ(zoom, 175);
  EXPECT_EQ(viewMode, 2);
  EXPECT_EQ(background, QColor(0xFF, 0xFF, 0xE0));
  EXPECT_EQ(place.left, 1500);
  EXPECT_EQ(place.top, 1200);
  EXPECT_EQ(place.width, 9000);
  EXPECT_EQ(place.height, 6000);
}

TEST_F(ScribeSettingsLinesTest, ASecondaryTextWindowNeverColouredOpensOnTheTextsOwnBackground) {
  start();
  QColor background;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    background = w.ThisTextCtrl->editor()->palette().color(QPalette::Base);
    w.close();
  });
  frmMyGetFile::setRunner([](frmMyGetFile &d) {
    d.show();
    d.StartNewText();
    d.Cancel();
  });
  ASSERT_EQ(G().settings.number(760), 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_NE(background, QColor(Qt::black));
}

}  // namespace
}  // namespace vh::scribe::test
