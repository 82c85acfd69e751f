#include "common/core/tree_file_picker.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QTreeWidget>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"
#include "media_viewers/image_viewer/viewer_dialogs.h"

namespace vh {
namespace {

using pixelglance::imagePickerOptions;
using pixelglance::imagePickerTemplates;

class TreePickerTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The trash of the test lies in its own folder, on the files' own disk.
    savedData = qgetenv("XDG_DATA_HOME");
    savedHome = qgetenv("HOME");
    qputenv("HOME", folder().toUtf8());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
    pics = path(QStringLiteral("pics"));
    QDir().mkpath(pics);
    for (const char *name : {"Beta.jpg", "alpha.png", "gamma.txt", "delta.gif"})
      writeFile(QStringLiteral("pics/") + QString::fromLatin1(name), "x");
    writeFile(QStringLiteral("pics/.hidden.png"), "x");
    Host &h = Host::current();
    h.setValue(QStringLiteral("PickerTemplate"), QStringLiteral("1"));
    h.setValue(QStringLiteral("PickerCaption"), QStringLiteral("Load image file"));
    h.setValue(QStringLiteral("PickedFile"), QString(pics + QStringLiteral("/alpha.png")));
    h.setValue(QStringLiteral("PickerFolder"), QVariant());
    h.setValue(QStringLiteral("PickerCloseFolder"), QString());
    h.DialogResult = 0;
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", savedData);
    qputenv("HOME", savedHome);
    ProgramFolderTest::TearDown();
  }
  static QStringList entries(const frmGetFileFromTree &p) { return p.listedNames(); }
  QString pics;
  QByteArray savedData, savedHome;
};

TEST_F(TreePickerTest, TheTemplateByIndexListsTheImagesByNameIgnoringCase) {
  frmGetFileFromTree picker(nullptr, imagePickerOptions());
  EXPECT_EQ(picker.windowTitle(), QStringLiteral("Load image file"));
  EXPECT_EQ(picker.txtSearchSpec->currentText(), imagePickerTemplates()[1]);
  EXPECT_EQ(entries(picker), (QStringList{QStringLiteral("alpha.png"), QStringLiteral("Beta.jpg"), QStringLiteral("delta.gif")}));
  EXPECT_EQ(Host::current().value(QStringLiteral("PickedFile")).toString(), QString());
  picker.txtSearchSpec->setCurrentText(QStringLiteral("*.txt"));
  EXPECT_EQ(entries(picker), QStringList{QStringLiteral("gamma.txt")});
}

TEST_F(TreePickerTest, ProceedAnswersThePathAndTheFolder) {
  frmGetFileFromTree picker(nullptr, imagePickerOptions());
  picker.selectRow(1);
  QTest::keyClick(picker.ListView1, Qt::Key_Return);
  Host &h = Host::current();
  EXPECT_EQ(h.DialogResult, 1);
  EXPECT_EQ(h.value(QStringLiteral("PickedFile")).toString(), pics + QStringLiteral("/Beta.jpg"));
  EXPECT_EQ(h.value(QStringLiteral("PickerFolder")).toString(), pics);
  EXPECT_EQ(h.value(QStringLiteral("PickerTemplate")).toString(), QStringLiteral("*.*"));
}

// In this picker Ctrl+U, as Ctrl+Shift+U, capitalises the words of the
// name but the small ones and joins them with "_".
TEST_F(TreePickerTest, CtrlUInTheNameBoxCapitalisesTheWords) {
  frmGetFileFromTree picker(nullptr, imagePickerOptions());
  picker.txtFileName->setText(QStringLiteral("the cat in the hat"));
  QTest::keyClick(picker.txtFileName, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(picker.txtFileName->text(), QStringLiteral("The_Cat_in_the_Hat"));
  picker.txtFileName->setText(QStringLiteral("a tale of two"));
  QTest::keyClick(picker.txtFileName, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(picker.txtFileName->text(), QStringLiteral("A_Tale_of_Two"));
}

// Ctrl+Alt+X in the list opens the file manager on drive C, the root,
// whatever folder is listed.
TEST_F(TreePickerTest, CtrlAltXInTheListExploresTheFirstDrive) {
  frmGetFileFromTree picker(nullptr, imagePickerOptions());
  QList<QUrl> explored;
  setUrlOpener([&](const QUrl &url) {
    explored << url;
    return true;
  });
  picker.selectRow(0);
  QTest::keyClick(picker.ListView1, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  setUrlOpener(nullptr);
  const std::optional<Drive> c = driveForLetter(QLatin1Char('C'));
  ASSERT_TRUE(c);
  ASSERT_EQ(explored.size(), 1);
  EXPECT_EQ(QDir::cleanPath(explored[0].toLocalFile()), QDir::cleanPath(c->root));
}

TEST_F(TreePickerTest, ATypedPathIsReturnedAsTypedAndAnEmptyNameIsRefused) {
  frmGetFileFromTree picker(nullptr, imagePickerOptions());
  picker.txtFileName->setText(QStringLiteral("   "));
  picker.cmdOk->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No file selected yet."));
  EXPECT_EQ(Host::current().DialogResult, 0);
  picker.txtFileName->setText(QStringLiteral("/no/such/file.png"));
  QTest::keyClick(picker.txtFileName, Qt::Key_Return);
  EXPECT_EQ(Host::current().value(QStringLiteral("PickedFile")).toString(), QStringLiteral("/no/such/file.png"));
}

// The image picker duplicates a file and makes, renames and lists folders
// through the suite's windows.
TEST_F(TreePickerTest, TheDuplicateAndFolderCommandsReachTheirWindows) {
  frmGetFileFromTree picker(nullptr, imagePickerOptions());
  ASSERT_NE(picker.menuBar, nullptr);
  QStringList captions;
  for (QAction *a : picker.menuBar->findChildren<QAction *>()) captions << a->text();
  for (const char *c : {"&Duplicate file", "&New folder", "&Delete folder", "&Rename folder", "Directory &info"})
    EXPECT_TRUE(captions.contains(QLatin1String(c))) << c;
  QStringList shown;
  frmDupFile::setRunner([&](frmDupFile &) { shown << Host::current().value(QStringLiteral("DuplicateName")).toString(); });
  frmNewDir::setRunner([&](frmNewDir &) { shown << QStringLiteral("new folder"); });
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &) { shown << QStringLiteral("directory info"); });
  picker.selectRow(0);
  for (QAction *a : picker.menuBar->findChildren<QAction *>())
    if (a->text() == QLatin1String("&Duplicate file") || a->text() == QLatin1String("&New folder") ||
        a->text() == QLatin1String("Directory &info"))
      a->trigger();
  frmDupFile::setRunner(nullptr);
  frmNewDir::setRunner(nullptr);
  frmDirectoryInfo::setRunner(nullptr);
  EXPECT_EQ(shown, (QStringList{QStringLiteral("alpha.png"), QStringLiteral("new folder"), QStringLiteral("directory info")}));
}

// The viewer's picker gives today's date month first, as "Thursday, Dec 31 2026".
TEST_F(TreePickerTest, FileInformationNamesTheFileAndTodayMonthFirst) {
  frmGetFileFromTree picker(nullptr, imagePickerOptions());
  QStringList texts;
  frmTxtInfo::setRunner([&](frmTxtInfo &) { texts = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList(); });
  picker.selectRow(0);
  picker.cmdFileInfo->click();
  frmTxtInfo::setRunner(nullptr);
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(texts[0], QStringLiteral("alpha.png"));
  EXPECT_EQ(texts[5], QLocale::c().toString(QDate::currentDate(), QStringLiteral("dddd, MMM d yyyy")));
}

TEST_F(TreePickerTest, DeleteMovesTheSelectedFileToTheTrash) {
  frmGetFileFromTree picker(nullptr, imagePickerOptions());
  picker.selectRow(0);
  prompts().queueAnswer(mb::No);
  QTest::keyClick(picker.ListView1, Qt::Key_Delete);
  EXPECT_TRUE(QFile::exists(pics + QStringLiteral("/alpha.png")));
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete this file ?\r\n\r\n") + pics + QStringLiteral("/alpha.png"));
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(picker.ListView1, Qt::Key_Delete);
  EXPECT_FALSE(QFile::exists(pics + QStringLiteral("/alpha.png")));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("data/Trash/files/alpha.png"))));
  EXPECT_EQ(entries(picker), (QStringList{QStringLiteral("Beta.jpg"), QStringLiteral("delta.gif")}));
}

TEST_F(TreePickerTest, RenameThroughTheSharedWindowRelistsTheFolder) {
  frmGetFileFromTree picker(nullptr, imagePickerOptions());
  picker.selectRow(2);
  frmRenFile::setRunner([](frmRenFile &w) {
    w.Text2->setText(QStringLiteral("epsilon.gif"));
    w.cmdAccept->click();
  });
  QTest::keyClick(picker.ListView1, Qt::Key_F2);
  frmRenFile::setRunner(nullptr);
  EXPECT_EQ(entries(picker), (QStringList{QStringLiteral("alpha.png"), QStringLiteral("Beta.jpg"), QStringLiteral("epsilon.gif")}));
  EXPECT_EQ(picker.currentName(), QStringLiteral("epsilon.gif"));
}

TEST_F(TreePickerTest, ViewFileInformationAndFind) {
  QString viewed;
  TreePickerOptions options = imagePickerOptions();
  options.viewer = [&viewed](const QString &p) { viewed = p; };
  frmGetFileFromTree picker(nullptr, options);
  picker.selectRow(1);
  QTest::keyClick(picker.ListView1, Qt::Key_Space);
  EXPECT_EQ(viewed, pics + QStringLiteral("/Beta.jpg"));
  picker.txtSearchSpec->setCurrentText(QStringLiteral("*.*"));
  picker.selectRow(3);  // gamma.txt
  picker.ViewFile();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("View mode not possible (file not recognised). "));
  QStringList shown;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    EXPECT_EQ(w.form(), frmTxtInfo::ShortForm);
    shown << w.Text1->text() << w.Text2->text();
  });
  picker.cmdFileInfo->click();
  frmTxtInfo::setRunner(nullptr);
  EXPECT_EQ(shown, (QStringList{QStringLiteral("gamma.txt"), pics}));
  // Alt+S: the next entry holding the text; at the end, again from the top.
  prompts().clear();
  prompts().queueInput(QStringLiteral("ALP"));
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(picker.ListView1, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(picker.currentName(), QStringLiteral("alpha.png"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No find for this string: \"ALP\"\r\n\r\nSearch again from top of list?"));
}

TEST_F(TreePickerTest, AFolderOfFiftyThousandFilesIsListed) {
  const QString many = path(QStringLiteral("many"));
  QDir().mkpath(many);
  for (int i = 0; i < 50000; ++i) {
    QFile f(many + QStringLiteral("/f") + QString::number(i) + QStringLiteral(".png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(listMatchingFiles(many, QStringLiteral("*.png")).size(), 50000);
}

}  // namespace
}  // namespace vh
