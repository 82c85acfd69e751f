// The pictures of VH_Seeker's global find and replace window after a run
// and of its locate window with its finds, as the documentation shows them.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "common/core/host.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "find_text/branch_window.h"
#include "find_text/favourite_locations_window.h"
#include "find_text/file_find_window.h"
#include "find_text/finds_window.h"
#include "find_text/list_replace_window.h"
#include "find_text/section_windows.h"
#include <QComboBox>
#include <QPlainTextEdit>
#include "find_text/locate_files_window.h"
#include "find_text/image_viewer_window.h"
#include "find_text/seeker_host.h"
#include "find_text/seeker_main_window.h"
#include "find_text/seeker_routines.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/cumulative_clipboard_finder.h"
#include "common/text_windows/finder_paragraph_windows.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/plain_text_window.h"
#include "find_text/seeker_picker.h"
#include <QTextEdit>
#include "common/text_windows/search_halt_bar.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::seeker {
namespace {

class SeekerToolPictures : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile("corpus/letters/1901.txt", "Dear Ada, the harbour is full of ships from the colonies.");
    writeFile("corpus/letters/1902.txt", "The harbour master wrote to the corporation about the corps of porters.");
    writeFile("corpus/notes/travel.txt", "We saw the harbour at dawn; the corpus of letters grew.");
    writeFile("pairs.lst", "harbour\tport\r\ncolour\tcolor\r\ngrey\tgray\r\n");
  }
};

TEST_F(SeekerToolPictures, GlobalFindAndReplace) {
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.startUp({path("corpus")});
  main.settings().set(line::FindListFile, path("pairs.lst"));
  main.settings().set(line::ListCombined, 1);
  main.settings().set(line::ListAutoReplace, 1);
  frmReplace::setRunner([this](frmReplace &r) {
    r.resize(960, 640);
    r.show();
    r.mnuSelectAll->trigger();
    prompts().queueAnswer(mb::Yes);
    r.cmdProceed_Click();
    QApplication::processEvents();
    test::keepPicture(r, QStringLiteral("seeker-global-replace.png"));
  });
  main.mnuGlobalReplace_Click();
  frmReplace::setRunner({});
  Host::install(nullptr);
}

TEST_F(SeekerToolPictures, LocateWithWildcards) {
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.startUp({path("corpus")});
  main.settings().set(line::LocateLeftSize, 18);
  main.settings().set(line::LocateRightSize, 18);
  main.settings().set(line::LocateTemplate, "*.txt");
  main.mnuLocate_Click();
  frmLocate *l = main.locateWindow();
  ASSERT_NE(l, nullptr);
  l->resize(1000, 620);
  l->txtDelim_Left->setText("[");
  l->txtDelim_Right->setText("]");
  l->LocString->setText("corp*s");
  l->RunLocate();
  QApplication::processEvents();
  test::keepPicture(*l, QStringLiteral("seeker-locate.png"));
  l->close();
  Host::install(nullptr);
}

TEST_F(SeekerToolPictures, BranchOfTreeAndFavouriteLocations) {
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.settings().set(line::FirstFavourite, path("corpus/letters"));
  main.settings().set(line::FirstFavourite + 1, path("corpus/notes"));
  main.startUp({path("corpus")});
  main.show();
  frmBranch::setRunner([](frmBranch &b) {
    b.show();
    QApplication::processEvents();
    test::keepPicture(b, QStringLiteral("seeker-branch.png"));
  });
  main.ShowBranchInformation();
  frmBranch::setRunner({});
  frmFavouriteLocations::setRunner([](frmFavouriteLocations &f) {
    f.show();
    QApplication::processEvents();
    test::keepPicture(f, QStringLiteral("seeker-favourites.png"));
  });
  main.mnuFavouriteLocations->trigger();
  frmFavouriteLocations::setRunner({});
  Host::install(nullptr);
}

TEST_F(SeekerToolPictures, FindFilesAndSectionConfirmation) {
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.startUp({path("corpus")});
  frmFileFind::setRunner([](frmFileFind &f) {
    f.resize(1000, 600);
    f.show();
    f.txtSearchSpec->setEditText("*.txt");
    f.cmdSearch_Click();
    QApplication::processEvents();
    test::keepPicture(f, QStringLiteral("seeker-find-files.png"));
  });
  main.cmdFindFile_Click();
  frmFileFind::setRunner({});
  main.settings().set(line::ConfirmReplacements, 1);
  frmReplaceSections::setRunner([](frmReplaceSections &s) {
    s.txtSectionToFind->setPlainText("the harbour");
    s.txtSectionToReplace->setPlainText("the port");
    s.cmdProceed_Click();
  });
  bool kept = false;
  frmAskForConfirmation::setRunner([&kept](frmAskForConfirmation &a) {
    if (!kept) {
      a.resize(900, 560);
      a.show();
      QApplication::processEvents();
      test::keepPicture(a, QStringLiteral("seeker-confirm-section.png"));
      kept = true;
    }
    a.answerWith(1);
  });
  frmShowFinds::setRunner([](frmShowFinds &) {});
  main.cmdReplaceSections_Click();
  frmReplaceSections::setRunner({});
  frmAskForConfirmation::setRunner({});
  frmShowFinds::setRunner({});
  Host::install(nullptr);
}

TEST_F(SeekerToolPictures, TextWindowHaltedAtAFindAndTheMainWindowsSideBar) {
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.startUp({path("corpus/letters")});
  main.resize(1240, 700);
  main.show();
  QApplication::processEvents();
  test::keepPicture(main, QStringLiteral("seeker-side-bar.png"));
  main.settings().set(line::HaltAtFinds, 1);
  main.txtSearchString->setText(QStringLiteral("harbour"));
  bool kept = false;
  frm_RTF_HTM::setRunner([&kept](frm_RTF_HTM &t) {
    if (!kept) {
      t.resize(1000, 560);
      t.show();
      t.mnuHelp->trigger();
      QApplication::processEvents();
      test::keepPicture(t, QStringLiteral("seeker-text-window.png"));
      kept = true;
    }
    t.searchBar->cmdNextFile->click();
  });
  frmShowFinds::setRunner([](frmShowFinds &) {});
  main.cmdStart->click();
  frm_RTF_HTM::setRunner({});
  frmShowFinds::setRunner({});
  Host::install(nullptr);
}

// Takes the picture of the replacing search's text window while its first
// question stands, then answers as the test's recorder does.
class PictureAtQuestion : public PromptInterceptor {
 public:
  bool kept = false;
  int message(const MessageRequest &r) override {
    if (!kept && r.text.startsWith(QStringLiteral("Replace this string ?")))
      for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<frm_RTF_HTM *>(w); t && t->isVisible()) {
          t->resize(1000, 560);
          QApplication::processEvents();
          test::keepPicture(*t, QStringLiteral("seeker-replace-window.png"));
          kept = true;
        }
    return test::PromptRecorder::current().message(r);
  }
  std::optional<QString> input(const InputRequest &r) override { return test::PromptRecorder::current().input(r); }
};

TEST_F(SeekerToolPictures, TextWindowOfAReplacingSearch) {
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.startUp({path("corpus/letters")});
  main.txtSearchString->setText(QStringLiteral("harbour"));
  main.txtReplaceString->setText(QStringLiteral("port"));
  main.chkDoReplace->setChecked(true);
  main.chkAndConfirm->setChecked(true);
  PictureAtQuestion picture;
  setPromptInterceptor(&picture);
  for (int i = 0; i < 4; ++i) prompts().queueAnswer(mb::No);
  frmShowFinds::setRunner([](frmShowFinds &) {});
  main.cmdStart->click();
  setPromptInterceptor(&prompts());
  frmShowFinds::setRunner({});
  EXPECT_TRUE(picture.kept);
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::seeker

namespace vh::seeker {
namespace {

TEST_F(SeekerToolPictures, ImageViewer) {
  QDir().mkpath(path("corpus/pictures"));
  // A harbour at dusk in three bands, as a picture to look at.
  QImage picture(640, 400, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, y < 160 ? qRgb(70 + y / 2, 90 + y / 3, 160) : y < 250 ? qRgb(40, 80, 120 + x % 40) : qRgb(120, 100, 70));
  ASSERT_TRUE(picture.save(path("corpus/pictures/harbour.png")));
  ASSERT_TRUE(QImage(200, 150, QImage::Format_RGB32).save(path("corpus/pictures/quay.png")));
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.startUp({path("corpus")});
  frmQuickImageViewer::setRunner([](frmQuickImageViewer &v) {
    v.resize(1000, 700);
    v.show();
    v.ShowCurrentImage();
    QApplication::processEvents();
    test::keepPicture(v, QStringLiteral("seeker-image-viewer.png"));
  });
  ShowImageViewer(path("corpus/pictures/harbour.png"));
  frmQuickImageViewer::setRunner({});
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::seeker

namespace vh::seeker {
namespace {

TEST_F(SeekerToolPictures, CumulativeClipboard) {
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.startUp({path("corpus")});
  host.keepValue(QString::fromLatin1(finderclip::AddTreeMarker), 1);
  host.keepValue(QString::fromLatin1(finderclip::UseSeparator), 1);
  finderClipboard() = {};
  frmNotifyTmpClipFinder::setRunner([](frmNotifyTmpClipFinder &n) { n.cmdOk->click(); });
  for (const char *piece : {"Dear Ada, the harbour is full of ships from the colonies.",
                            "The harbour master wrote to the corporation about the corps of porters.",
                            "We saw the harbour at dawn; the corpus of letters grew."}) {
    TextControl text;
    text.setText(QString::fromLatin1(piece));
    text.selectAll();
    AddToCumulativeClipboard(text.rtfSelText(), &main);
  }
  frmNotifyTmpClipFinder::setRunner({});
  frmClipTmpFinder::setRunner([](frmClipTmpFinder &c) {
    c.resize(900, 560);
    c.show();
    QApplication::processEvents();
    test::keepPicture(c, QStringLiteral("seeker-cumulative-clipboard.png"));
  });
  frmClipTmpFinder::showFor({}, &main);
  frmClipTmpFinder::setRunner({});
  Host::install(nullptr);
}

TEST_F(SeekerToolPictures, PlainWindowParagraphsAndTheTreePicker) {
  frmSeeker main;
  SeekerHost host(main);
  Host::install(&host);
  main.startUp({path("corpus")});
  main.show();
  frm_RTF_ASC plain(path("corpus/letters/1901.txt"), &main);
  plain.show();
  plain.ThisTextCtrl->selectAll();
  frmIndentFinder::setRunner([](frmIndentFinder &d) {
    d.show();
    QApplication::processEvents();
    test::keepPicture(d, QStringLiteral("seeker-indent.png"));
  });
  plain.Indent();
  frmIndentFinder::setRunner({});
  frmParagraphFinder::setRunner([](frmParagraphFinder &d) {
    d.show();
    QApplication::processEvents();
    test::keepPicture(d, QStringLiteral("seeker-paragraph.png"));
  });
  plain.Align();
  frmParagraphFinder::setRunner({});
  plain.close();
  frmFontListFinder::setRunner([](frmFontListFinder &f) {
    f.show();
    QApplication::processEvents();
    test::keepPicture(f, QStringLiteral("seeker-font-list.png"));
  });
  frmFontListFinder::choose(&main);
  frmFontListFinder::setRunner({});
  frmGetFileFromTree::setRunner([this](frmGetFileFromTree &p) {
    p.resize(900, 520);
    p.SetTreePath(path("corpus/letters"));
    p.show();
    QApplication::processEvents();
    test::keepPicture(p, QStringLiteral("seeker-tree-picker.png"));
  });
  PickSeekerFile(&main, QString(), QStringLiteral("*.*"), path("corpus/letters/1901.txt"), false, main.settings());
  frmGetFileFromTree::setRunner({});
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh::seeker
