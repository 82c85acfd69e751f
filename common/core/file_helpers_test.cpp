#include "common/core/file_helpers.h"

#include <QApplication>
#include <QListView>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <gtest/gtest.h>

#include <unistd.h>

#include "common/core/host.h"
#include "common/core/test_host_settings.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/testing/event_wait.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class FileHelpersTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    QList<Drive> drives = fakeDrives("CDG");
    for (int i = 0; i < 3; ++i) {
      drives[i].totalBytes = 1000 * (i + 1);
      drives[i].freeBytes = 100 * (i + 1);
    }
    drives[1].type = DriveType::CdRom;
    drives[1].label = "not ready";
    drives[2].name = drives[2].label = "Archive";
    setDriveTableOverride(drives);
  }
  void TearDown() override {
    setFileDialogHook({});
    setHelpTreeHandler({});
    clearDriveTableOverride();
    test::ProgramFolderTest::TearDown();
  }
};

TEST_F(FileHelpersTest, SaveAndDeleteFailureTexts) {
  struct Case {
    QString path;
    bool deleting;
    QString description, text;
    FailureWording wording = FailureWording::Short;
  };
  const QList<Case> cases = {
      {"/t/a.rtf", false, "Permission denied",
       "Cannot save this file :\r\n\r\n/t/a.rtf\r\n\r\nError: \"Permission denied\"\r\n"},
      {"  ", true, "", "Cannot delete this file :\r\n\r\n( no name specified or name is empty ! )\r\n\r\n"
                        "Error: (unknown)\r\n"},
      {"/t/b.ini", false, "No space left on device",
       "Cannot save this file :\r\n\r\n/t/b.ini\r\n\r\nThe error was probably triggered for the following "
       "reason : \r\n\r\n\"No space left on device\"\r\n",
       FailureWording::ReasonSentence},
      {"", false, "", "Cannot save this file :\r\n\r\n( no name specified or name is empty ! )\r\n\r\n"
                      "The error was probably triggered for the following reason : \r\n\r\n(unknown)\r\n",
       FailureWording::ReasonSentence},
  };
  for (const Case &c : cases) {
    prompts().clear();
    QString caller = c.path;
    ReportSaveDeleteFailure(caller, c.deleting, c.description, c.wording);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, c.text);
    EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
    EXPECT_EQ(caller, c.path);  // the caller keeps its own (empty) name
  }
}

TEST_F(FileHelpersTest, AProgramGivesTheReasonItsOwnLine) {
  ReportSaveDeleteFailure("/t/VH_Snipwatch.ini", false, "Permission denied", FailureWording::ReasonSentence);
  ReportSaveDeleteFailure("/t/x", true, "", FailureWording::ReasonSentence);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text,
            "Cannot save this file :\r\n\r\n/t/VH_Snipwatch.ini\r\n\r\n"
            "The error was probably triggered for the following reason : \r\n\r\n\"Permission denied\"\r\n");
  EXPECT_TRUE(prompts().messages[1].text.endsWith("reason : \r\n\r\n(unknown)\r\n"));
}

TEST_F(FileHelpersTest, APathWithALineBreakIsRefusedForTheSettings) {
  struct Case {
    std::optional<QString> chosen;
    std::optional<QString> kept;
    bool told;
  };
  const Case cases[] = {
      {QString("/usr/bin/firefox"), QString("/usr/bin/firefox"), false},
      {std::nullopt, std::nullopt, false},
      {QString(""), std::nullopt, false},
      {QString("/tmp/two\nlines"), std::nullopt, true},
      {QString("/tmp/cr\rhere"), std::nullopt, true},
  };
  for (const Case &c : cases) {
    prompts().clear();
    FileDialogRequest seen;
    setFileDialogHook([&](const FileDialogRequest &r) {
      seen = r;
      return c.chosen;
    });
    FileDialogRequest request;
    request.title = "Get viewer";
    EXPECT_EQ(ChooseSettingsPath(request), c.kept);
    EXPECT_EQ(seen.title, "Get viewer");
    ASSERT_EQ(prompts().messages.size(), c.told ? 1 : 0);
    if (c.told) {
      EXPECT_TRUE(prompts().messages[0].text.startsWith("This path holds a line break"));
      EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
    }
  }
}

TEST_F(FileHelpersTest, PathsReachOneFileThroughLinksAndHardLinksOnly) {
  const QString file = writeFile("c/a.txt", "same");
  const QString copy = writeFile("c/copy.txt", "same");
  const QString hard = path("c/hard.txt");
  ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(hard).constData()), 0);
  const QString soft = path("c/soft.txt");
  ASSERT_TRUE(QFile::link(file, soft));
  ASSERT_TRUE(QFile::link(path("c"), path("linked")));
  EXPECT_TRUE(pathsReachOneFile(file, path("c/../c/a.txt")));
  EXPECT_TRUE(pathsReachOneFile(file, hard));
  EXPECT_TRUE(pathsReachOneFile(soft, file));
  EXPECT_TRUE(pathsReachOneFile(path("linked/a.txt"), file));
  EXPECT_FALSE(pathsReachOneFile(file, copy));
  EXPECT_FALSE(pathsReachOneFile(file, path("c/gone.txt")));
  EXPECT_FALSE(pathsReachOneFile(file, QString()));
}

// The same answers as pathsReachOneFile, of each path against a set.
TEST_F(FileHelpersTest, FilesReachedAnswersAsPathsReachOneFileForEachOfASet) {
  const QString file = writeFile("c/a.txt", "same");
  const QString copy = writeFile("c/copy.txt", "same");
  const QString hard = path("c/hard.txt");
  ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(hard).constData()), 0);
  const QString soft = path("c/soft.txt");
  ASSERT_TRUE(QFile::link(file, soft));
  ASSERT_TRUE(QFile::link(path("c"), path("linked")));
  const QString gone = path("c/gone.txt");
  const QStringList all{file, copy, hard, soft, path("linked/a.txt"), path("c/../c/a.txt"), gone, QString()};
  for (const QString &kept : all) {
    const FilesReached reached(QSet<QString>{kept, gone});
    for (const QString &asked : all)
      EXPECT_EQ(reached.reaches(asked), pathsReachOneFile(asked, kept) || pathsReachOneFile(asked, gone))
          << kept.toStdString() << " / " << asked.toStdString();
  }
  EXPECT_TRUE(FilesReached({soft}).reaches(hard));
  EXPECT_FALSE(FilesReached({file}).reaches(copy));
  EXPECT_FALSE(FilesReached(QSet<QString>()).reaches(file));
}

TEST_F(FileHelpersTest, KillFileIfPresent) {
  const QString file = writeFile("c/old.txt", "x");
  EXPECT_TRUE(KillFileIfPresent(file));
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_TRUE(KillFileIfPresent(file));      // nothing there: nothing to say
  EXPECT_TRUE(KillFileIfPresent(QString()));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FileHelpersTest, LargeFileQuestion) {
  const QString small = writeFile("c/small.txt", QByteArray());
  QFile(small).resize(1000000);
  EXPECT_TRUE(ConfirmLargeFileView(small));
  EXPECT_TRUE(prompts().messages.isEmpty());

  const QString large = writeFile("c/big file.txt", QByteArray());
  QFile(large).resize(2345678);
  EXPECT_FALSE(ConfirmLargeFileView(large));  // No is the default
  ASSERT_EQ(prompts().messages.size(), 1);
  const MessageRequest &m = prompts().messages[0];
  EXPECT_EQ(m.text, "File name: big file.txt\t\r\n\r\nFile size:    2,346 KB\r\n\r\nView this large file ?");
  EXPECT_EQ(m.buttons, mb::YesNo);
  EXPECT_EQ(m.icon, mb::Question);
  EXPECT_EQ(m.defaultButton, 2);
  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(ConfirmLargeFileView(large));
  EXPECT_EQ(largeFileQuestionText("x", 123456789).split("\r\n")[2], "File size:    123,457 KB");
  // Half a kilobyte goes to the even neighbour, either way.
  const struct {
    qint64 bytes;
    const char *shown;
  } halves[] = {{1000001, "1,000 KB"}, {1000500, "1,000 KB"}, {1001500, "1,002 KB"}, {2345500, "2,346 KB"}};
  for (const auto &h : halves)
    EXPECT_EQ(largeFileQuestionText("x", h.bytes).split("\r\n")[2], QString("File size:    ") + h.shown) << h.bytes;
}

TEST_F(FileHelpersTest, FoldersAndTrailingSeparator) {
  QDir().mkpath(path("c/empty"));
  writeFile("c/hidden/.only", "");
  EXPECT_FALSE(FolderHasEntries(path("c/empty")));
  EXPECT_TRUE(FolderHasEntries(path("c/hidden")));
  EXPECT_FALSE(FolderHasEntries(path("c/missing")));
  EXPECT_EQ(nearestExistingFolder(path("c/empty")), path("c/empty"));
  EXPECT_EQ(nearestExistingFolder(path("c/missing/deeper/")), path("c"));
  EXPECT_EQ(nearestExistingFolder(QString()), QString());
  EXPECT_TRUE(FolderHasEntries("C:\\hidden"));

  EXPECT_EQ(EnsureTrailingBackslash(""), "");
  EXPECT_EQ(EnsureTrailingBackslash("/a/b"), "/a/b/");
  EXPECT_EQ(EnsureTrailingBackslash("/a/b/"), "/a/b/");
  EXPECT_EQ(GetShortPath("/a b/c d.txt"), "/a b/c d.txt");
}

TEST_F(FileHelpersTest, DriveSpaceTypeAndLabel) {
  const DriveSpace s = GetDriveSpace(path("g/texts/a.txt"));
  EXPECT_EQ(s.totalBytes, 3000);
  EXPECT_EQ(s.freeBytes, 300);
  EXPECT_EQ(Host::current().value("DriveFreeSpace").toLongLong(), 300);

  struct Case {
    QString drive, type, label;
  };
  const QList<Case> cases = {
      {"G:\\", "Fixed", "Archive"}, {"D:\\", "CD-ROM", "not ready"}, {path("c"), "Fixed", ""}, {"Q:\\", "Fixed", "no label"}};
  for (const Case &c : cases) {
    const DriveTypeAndLabel r = GetDriveTypeAndLabel(c.drive);
    EXPECT_EQ(r.typeText, c.type) << c.drive.toStdString();
    EXPECT_EQ(r.label, c.label) << c.drive.toStdString();
  }
  EXPECT_EQ(GetVolumeLabel("G:\\x"), "Archive");
}

TEST_F(FileHelpersTest, DriveSpaceIsTheDriveThatHoldsTheFileNotTheOneTheLinkIsOn) {
  QDir().mkpath(path("g/texts"));
  ASSERT_EQ(::symlink(path("g/texts").toLocal8Bit().constData(), path("c/to g").toLocal8Bit().constData()), 0);
  ASSERT_EQ(::symlink(path("g/nowhere").toLocal8Bit().constData(), path("c/gone").toLocal8Bit().constData()), 0);
  const QString plain = writeFile("c/plain.txt", "x");
  struct Case {
    QString path;
    qint64 total, free;
    QString label;
  };
  const QList<Case> cases = {
      {path("c/to g/\u00fcber.txt"), 3000, 300, "Archive"},  // through a linked folder
      {path("c/to g"), 3000, 300, "Archive"},
      {"C:\\to g\\a.txt", 3000, 300, "Archive"},
      {path("c/gone/a.txt"), 1000, 100, ""},  // a dangling link: the drive it is on
      {plain + "/under", 1000, 100, ""},      // a path under a regular file
      {path("g/texts/a.txt"), 3000, 300, "Archive"},
  };
  for (const Case &c : cases) {
    const DriveSpace s = GetDriveSpace(c.path);
    EXPECT_EQ(s.totalBytes, c.total) << c.path.toStdString();
    EXPECT_EQ(s.freeBytes, c.free) << c.path.toStdString();
    EXPECT_EQ(GetVolumeLabel(c.path), c.label) << c.path.toStdString();
  }
}

TEST_F(FileHelpersTest, WindowsFileDialog) {
  QList<FileDialogRequest> asked;
  std::optional<QString> answer = path("c/texts/b.rtf");
  setFileDialogHook([&](const FileDialogRequest &r) {
    asked.append(r);
    return answer;
  });
  QString initDir;
  CommonDialogResult r = ShowWindowsFileDialog("*.rtf;*.txt", "Open", path("c/texts/a.rtf"), initDir, 0);
  EXPECT_EQ(initDir, path("c/texts/"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].kind, FileDialogRequest::Open);
  EXPECT_EQ(asked[0].initialFolder, path("c/texts/"));
  EXPECT_EQ(asked[0].filters, (QStringList{"Template: *.rtf;*.txt (*.rtf *.txt)", "All files (*)"}));
  EXPECT_EQ(r.file, path("c/texts/b.rtf"));
  EXPECT_EQ(r.folder, path("c/texts/"));
  EXPECT_EQ(r.success, 1);

  answer = std::nullopt;  // cancel: no file, no success, the folder stays
  r = ShowWindowsFileDialog("*.rtf", "Save", "a.rtf", initDir, 1);
  EXPECT_EQ(asked.back().kind, FileDialogRequest::Save);
  EXPECT_TRUE(r.file.isEmpty());
  EXPECT_EQ(r.success, 0);
  EXPECT_EQ(r.folder, path("c/texts/"));
  EXPECT_EQ(Host::current().value("CommonDialogSuccess").toInt(), 0);

  answer = QString();
  r = ShowWindowsFileDialog("*.rtf", "Open", "", initDir, 0);
  EXPECT_TRUE(r.folder.isEmpty());
  EXPECT_EQ(r.success, 0);

  answer = path("d");
  EXPECT_EQ(BrowseForFolderPath("Pick"), path("d"));
  EXPECT_EQ(asked.back().kind, FileDialogRequest::Folder);
  answer = std::nullopt;
  EXPECT_EQ(BrowseForFolderPath("Pick"), "");
}

TEST_F(FileHelpersTest, AWindowsFormNameOpensTheDialogInItsFolderOnThisMachine) {
  QList<FileDialogRequest> asked;
  setFileDialogHook([&](const FileDialogRequest &r) {
    asked.append(r);
    return std::optional<QString>(path("c/texts/b.rtf"));
  });
  writeFile("c/texts/a.rtf", "x");
  struct Case {
    QString fileName, folder, name;
  } cases[] = {
      {"C:\\texts\\a.rtf", path("c/texts/"), path("c/texts/a.rtf")},
      {"c:/texts/a.rtf", path("c/texts/"), path("c/texts/a.rtf")},
      {"G:\\Neue Texte\\\u00fcber \u0436.rtf", path("g/Neue Texte/"), path("g/Neue Texte/\u00fcber \u0436.rtf")},
      {path("c/texts/a.rtf"), path("c/texts/"), path("c/texts/a.rtf")},
  };
  for (const Case &c : cases) {
    QString initDir;
    ShowWindowsFileDialog("*.rtf", "Open", c.fileName, initDir, 0);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.back().initialFolder, c.folder) << c.fileName.toStdString();
    EXPECT_EQ(asked.back().fileName, c.name) << c.fileName.toStdString();
    EXPECT_EQ(initDir, c.folder) << c.fileName.toStdString();
  }
}

TEST_F(FileHelpersTest, ASaveThroughALinkWhoseTargetIsGoneIsAskedFirst) {
  const QString link = path("c/texts/gone.rtf");
  QDir().mkpath(path("c/texts"));
  ASSERT_EQ(::symlink(path("c/elsewhere/x.rtf").toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(link); });
  QString initDir;
  prompts().queueAnswer(mb::No);
  CommonDialogResult r = ShowWindowsFileDialog("*.rtf", "Save", "gone.rtf", initDir, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages.back().text.contains("already exists")) << prompts().messages.back().text.toStdString();
  EXPECT_TRUE(r.file.isEmpty());
  EXPECT_EQ(r.success, 0);
  EXPECT_EQ(Host::current().value("CommonDialogSuccess").toInt(), 0);

  prompts().queueAnswer(mb::Yes);
  r = ShowWindowsFileDialog("*.rtf", "Save", "gone.rtf", initDir, 1);
  EXPECT_EQ(r.file, link);
  EXPECT_EQ(r.success, 1);

  // Opening a file asks nothing, nor does saving over a file that is there.
  const int before = int(prompts().messages.size());
  ShowWindowsFileDialog("*.rtf", "Open", "gone.rtf", initDir, 0);
  const QString there = writeFile("c/texts/there.rtf", "x");
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(there); });
  r = ShowWindowsFileDialog("*.rtf", "Save", "there.rtf", initDir, 1);
  EXPECT_EQ(r.file, there);
  EXPECT_EQ(int(prompts().messages.size()), before);
}

TEST_F(FileHelpersTest, DialogFiltersGiveQtEveryPatternOfTheFilter) {
  // A caption that names its patterns as Qt reads them stays as it is.
  EXPECT_EQ(dialogFilters(QStringLiteral("Wave files (*.wav)|*.wav|All files (*.*)|*.*")),
            (QStringList{"Wave files (*.wav)", "All files (*)"}));
  // Several patterns set apart by ";", or fewer in the caption than the
  // filter has: Qt's form follows.
  EXPECT_EQ(dialogFilters(QStringLiteral("Image files (*.jpg;*.png)|*.jpg;*.png|JPG files (*.jpg)|*.jpg;*.jpeg")),
            (QStringList{"Image files (*.jpg;*.png) (*.jpg *.png)", "JPG files (*.jpg) (*.jpg *.jpeg)"}));
  // What Qt's own dialog takes from them.
  QFileDialog dialog(nullptr, QString(), folder(),
                     dialogFilters(QStringLiteral("Image files (*.jpg;*.png)|*.jpg;*.png")).join(QStringLiteral(";;")));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.show();
  auto *model = dialog.findChild<QFileSystemModel *>();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->nameFilters(), (QStringList{"*.jpg", "*.png"}));
}

TEST_F(FileHelpersTest, FavouriteFolders) {
  QDir().mkpath(path("g/texts"));
  QDir().mkpath(path("c/Drive_D/notes"));
  struct Case {
    QString folder;
    QString taken;  // "" = not taken
    bool message;
  };
  const QList<Case> cases = {
      {"----- work -----", "", false},
      {"   ", "", false},
      {path("g/texts"), path("g/texts"), false},
      {"C:\\Drive_G\\texts", path("g/texts"), false},
      {"D:\\notes", path("c/Drive_D/notes"), false},
      {"G:\\nothing", "", true},
  };
  for (const Case &c : cases) {
    prompts().clear();
    Host::current().setValue("ChosenFavouriteFolder", "before");
    EXPECT_EQ(TakeFavouriteFolder(c.folder), !c.taken.isEmpty()) << c.folder.toStdString();
    EXPECT_EQ(Host::current().value("ChosenFavouriteFolder").toString(), c.taken.isEmpty() ? "before" : c.taken);
    EXPECT_EQ(prompts().messages.size(), c.message ? 1 : 0);
  }
  EXPECT_EQ(prompts().messages[0].text, "Cannot locate this directory:\r\n\r\n" + path("c/Drive_G/nothing"));
  // A line that names no folder from the root depends on the folder the
  // program happens to be in: it is no location, wherever that is.
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(path("g")));
  prompts().clear();
  Host::current().setValue("ChosenFavouriteFolder", "before");
  const bool taken = TakeFavouriteFolder("texts");
  QDir::setCurrent(kept);
  EXPECT_FALSE(taken);
  EXPECT_EQ(Host::current().value("ChosenFavouriteFolder").toString(), "before");
  EXPECT_EQ(prompts().messages.size(), 1);
}

TEST_F(FileHelpersTest, EmailTextAndHelpTree) {
  test::ScopedSettingsHost settings({"EmailTextFile", "HelpTreeFile"});
  Host &host = settings.host();
  host.setValue("EmailText", "kept");
  ReadEmailTextFile();  // no file set: nothing changes
  EXPECT_EQ(host.value("EmailText").toString(), "kept");

  host.setSetting("EmailTextFile", writeFile("mail.txt", toAnsi(QString("Dear \u00E9mile,\r\nregards\r\n"))));
  ReadEmailTextFile();
  EXPECT_EQ(host.value("EmailText").toString(), QString("Dear \u00E9mile,\r\nregards\r\n"));

  QStringList opened;
  setHelpTreeHandler([&](const QString &p) { opened.append(p); });
  host.setSetting("HelpTreeFile", path("none.hlp"));
  ShowHelpTree();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("none.hlp")));
  host.setSetting("HelpTreeFile", writeFile("tree.hlp", "x"));
  ShowHelpTree();
  EXPECT_EQ(opened, QStringList{path("tree.hlp")});
}

TEST_F(FileHelpersTest, HelpTreeAndEmailFilesNamedInWindowsFormAreFoundThroughTheDriveTable) {
  test::ScopedSettingsHost settings({"EmailTextFile", "HelpTreeFile"});
  Host &host = settings.host();
  const QString tree = writeFile("c/Hilfe \u00fcber/tree.hlp", "x");
  QStringList opened;
  setHelpTreeHandler([&](const QString &p) { opened.append(p); });
  host.setSetting("HelpTreeFile", "C:\\Hilfe \u00fcber\\tree.hlp");
  ShowHelpTree();
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(opened, QStringList{tree});

  // Lines end in CR LF, LF or CR alone; each is one line of the text.
  writeFile("g/mail/text.txt", "Dear \xc3\xa9mile,\rsee you\nsoon\r\nregards");
  host.setSetting("EmailTextFile", "G:\\mail\\text.txt");
  ReadEmailTextFile();
  EXPECT_EQ(host.value("EmailText").toString(), QString("Dear \u00e9mile,\r\nsee you\r\nsoon\r\nregards\r\n"));
}

TEST_F(FileHelpersTest, CannotChangeDirectoryText) {
  QDir::setCurrent(path("c"));
  ShowCannotChangeDirectory("/no/such");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Cannot change to the following directory:\r\n\r\n/no/such\r\n\r\nCurrent dir.: " + path("c") + "\r\n");
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
}


// A program choice lists the folders to go through and the files that can
// be run, and no other file, also for a user who may read and write them.
TEST_F(FileHelpersTest, AProgramChoiceListsFoldersAndTheFilesThatRun) {
  QDir().mkpath(path("progs/tools"));
  const QString runnable = writeFile(QStringLiteral("progs/browser"), "#!/bin/sh\n");
  ASSERT_TRUE(QFile::setPermissions(runnable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ExeOther));
  const QString text = writeFile(QStringLiteral("progs/notes.txt"), "x");
  ASSERT_TRUE(QFile::setPermissions(text, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  FileDialogRequest r;
  r.kind = FileDialogRequest::Open;
  r.title = QStringLiteral("Get program");
  r.initialFolder = path("progs");
  r.filters = {QStringLiteral("Programs (*)")};
  r.executablesOnly = true;
  QStringList listed;
  bool asked = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    asked = true;
    auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_TRUE(view);
    vh::test::waitUntil([&] { return view->model()->rowCount(view->rootIndex()) >= 2; }, 5000);
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
      listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
    dialog->reject();
  });
  EXPECT_FALSE(RunFileDialog(r).has_value());
  EXPECT_TRUE(asked);
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"browser", "tools"}));
}


// Filters in the Windows form list what they would there: the patterns of
// "(*.htm;*.html)" each, and "*.*" every file, also one without a dot.
TEST_F(FileHelpersTest, TheSystemDialogListsByEachPatternAndAllFilesAlsoWithoutADot) {
  QDir().mkpath(path("pages"));
  for (const char *name : {"a.htm", "b.xhtml", "regfile", "c.txt"}) writeFile(QStringLiteral("pages/") + name, "x");
  FileDialogRequest r;
  r.kind = FileDialogRequest::Open;
  r.title = QStringLiteral("Load an internet file from disk");
  r.initialFolder = path("pages");
  r.filters = {QStringLiteral("Internet files (*.htm;*.html;*.xhtml)"), QStringLiteral("All files (*.*)")};
  QStringList first, all;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_TRUE(view);
    const auto listed = [&](int least) {
      vh::test::waitUntil([&] { return view->model()->rowCount(view->rootIndex()) >= least; }, 5000);
      QStringList names;
      for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        if (!view->isRowHidden(row)) names << index.data().toString();
      }
      names.sort();
      return names;
    };
    first = listed(2);
    dialog->selectNameFilter(dialog->nameFilters().value(1));
    all = listed(4);
    dialog->reject();
  });
  EXPECT_FALSE(RunFileDialog(r).has_value());
  EXPECT_EQ(first, (QStringList{"a.htm", "b.xhtml"}));
  EXPECT_EQ(all, (QStringList{"a.htm", "b.xhtml", "c.txt", "regfile"}));
}

}  // namespace
}  // namespace vh
