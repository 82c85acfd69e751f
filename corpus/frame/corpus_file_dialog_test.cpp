#include "corpus/frame/corpus_file_dialog.h"

#include <QDir>

#include "common/core/file_helpers.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {
namespace {

// Answers every system dialog with a fixed text and keeps the requests.
class CorpusFileDialogTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      requests << r;
      if (QDir::currentPath() != folder()) QDir::setCurrent(folder());  // a dialog may move elsewhere
      return answer;
    });
  }
  void TearDown() override {
    setFileDialogHook({});
    setOwnFileInterface({});
    ProgramFolderTest::TearDown();
  }
  QList<FileDialogRequest> requests;
  std::optional<QString> answer;
};

TEST_F(CorpusFileDialogTest, FilterAndTitleOfEachMode) {
  const QString all = "All files (*.*)|*.*";
  struct Case {
    int mode;
    QString filter, title;
    QStringList qtFilters;
  };
  const Case cases[] = {
      {0, "Dataset files (*.vhx)|*.vhx|" + all, "Select a file to load", {"Dataset files (*.vhx)", "All files (*)"}},
      {3, "Image file (*.jpg)|*.jpg|" + all, "Select a file to load", {"Image file (*.jpg)", "All files (*)"}},
      {66, "List files (*.lst)|*.lst|" + all, "Select a file to load", {"List files (*.lst)", "All files (*)"}},
      {8, all, "Select file(s) to load", {"All files (*)"}},
      {99, all, "Directory lister", {"All files (*)"}},
      {18,
       "RTF text files (*.rtf)|*.rtf|Text files (*.txt)|*.txt|List files (*.lst)|*.lst|" + all,
       "Get text file to associate with corpus",
       {"RTF text files (*.rtf)", "Text files (*.txt)", "List files (*.lst)", "All files (*)"}},
      {68, "List of selections (*.sel)|*.sel|" + all, "Select a file to load", {"List of selections (*.sel)", "All files (*)"}},
      // Modes without a filter of their own keep the one used last.
      {11, "", "Select a file to load", {"List of selections (*.sel)", "All files (*)"}},
      {29, "", "Select a file to load", {"List of selections (*.sel)", "All files (*)"}},
  };
  EXPECT_EQ(listFileFilter(), fileDialogFilter(6));
  EXPECT_EQ(textFileFilter(), fileDialogFilter(17));
  for (const Case &c : cases) {
    EXPECT_EQ(fileDialogFilter(c.mode), c.filter) << c.mode;
    FileDialogState s;
    s.FileDialogMode = c.mode;
    requests.clear();
    showWindowsFileDialog(s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].title, c.title) << c.mode;
    EXPECT_EQ(requests[0].filters, c.qtFilters) << c.mode;
    EXPECT_EQ(requests[0].kind, c.mode == 8 ? FileDialogRequest::OpenMany : FileDialogRequest::Open) << c.mode;
  }
}

TEST_F(CorpusFileDialogTest, ResultsOfAChoice) {
  struct Case {
    const char *what;
    int mode, saving;
    std::optional<QString> answer;
    QStringList files;
    int directLoad, result;
    QString fileNameAfter;
  };
  const QString nul(QChar(0));
  const Case cases[] = {
      {"dataset", 0, 0, QString("/c/corpus.vhx"), {"/c/corpus.vhx"}, 0, 1, "/c/corpus.vhx"},
      {"upper-case dataset", 0, 0, QString("/c/CORPUS.VHX"), {"/c/CORPUS.VHX"}, 0, 1, "/c/CORPUS.VHX"},
      {"text", 0, 0, QString("/c/a.txt"), {"/c/a.txt"}, 1, 1, "/c/a.txt"},
      {"several texts", 8, 0, "/c/Texts" + nul + "a.txt" + nul + "b.txt", {"/c/Texts/a.txt", "/c/Texts/b.txt"}, 1, 1,
       "proposed"},
      {"several texts in the root", 8, 0, "/" + nul + "a.txt" + nul + "b.txt", {"/a.txt", "/b.txt"}, 1, 1, "proposed"},
      {"one text of several allowed", 8, 0, QString("/c/a.txt"), {"/c/a.txt"}, 1, 1, "proposed"},
      {"save", 8, 1, QString("/c/out.lst"), {"/c/out.lst"}, 1, 1, "/c/out.lst"},
      {"cancel", 0, 0, std::nullopt, {}, 7, 0, "proposed"},
      {"cancelled save", 0, 1, std::nullopt, {}, 7, 0, "proposed"},
  };
  for (const Case &c : cases) {
    FileDialogState s;
    s.FileDialogMode = c.mode;
    s.FileDialogSaving = c.saving;
    s.FileDialogFileName = "proposed";
    s.ChosenFile = "/old";
    s.ChosenFiles = {"/old"};
    s.ChosenFileCount = 1;
    s.DirectLoadMode = 7;
    answer = c.answer;
    requests.clear();
    showWindowsFileDialog(s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, c.saving ? FileDialogRequest::Save
                                         : c.mode == 8 ? FileDialogRequest::OpenMany : FileDialogRequest::Open)
        << c.what;
    if (c.saving) {
      EXPECT_EQ(requests[0].title, "Specify a name for the file to be saved") << c.what;
    }
    EXPECT_EQ(requests[0].fileName, "proposed") << c.what;
    EXPECT_EQ(s.ChosenFiles, c.files) << c.what;
    EXPECT_EQ(s.ChosenFileCount, c.files.size()) << c.what;
    EXPECT_EQ(s.ChosenFile, c.files.value(0)) << c.what;
    EXPECT_EQ(s.DirectLoadMode, c.directLoad) << c.what;
    EXPECT_EQ(s.DialogResult, c.result) << c.what;
    EXPECT_EQ(s.FileDialogFileName, c.fileNameAfter) << c.what;
    EXPECT_EQ(s.FileDialogSaving, 0) << c.what;
  }
}

TEST_F(CorpusFileDialogTest, ASaveRequestHoldsForOneDialogOnly) {
  FileDialogState s;
  s.FileDialogMode = 4;
  s.FileDialogSaving = 1;
  answer = QString("/c/h.lst");
  showWindowsFileDialog(s);
  showWindowsFileDialog(s);
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].kind, FileDialogRequest::Save);
  EXPECT_EQ(requests[1].kind, FileDialogRequest::Open);
  EXPECT_EQ(requests[1].title, "Select a file to load");
}

TEST_F(CorpusFileDialogTest, SettingChoosesBetweenOwnInterfaceAndStandardDialog) {
  struct Case {
    const char *what;
    int noOwnFileInterface;
    bool ownInstalled;
    bool standardShown;
  };
  const Case cases[] = {
      {"own interface", 0, true, false},
      {"setting on", 1, true, true},
      {"own interface not at hand", 0, false, true},
  };
  const QString start = path("start");
  QDir().mkpath(start);
  for (const Case &c : cases) {
    CorpusSettings settings;
    settings.set(line::NoOwnFileInterface, c.noOwnFileInterface);
    QList<int> ownModes;
    if (c.ownInstalled)
      setOwnFileInterface([&](FileDialogState &s, CorpusSettings &, QWidget *) {
        ownModes << s.FileDialogMode;
        QDir::setCurrent(folder());
        s.ChosenFile = "/own.vhx";
      });
    else
      setOwnFileInterface({});
    answer = QString("/std.vhx");
    requests.clear();
    QDir::setCurrent(start);
    FileDialogState s;
    s.FileDialogMode = 0;
    runFileDialogRequest(s, settings);
    EXPECT_EQ(requests.size(), c.standardShown ? 1 : 0) << c.what;
    EXPECT_EQ(ownModes.size(), c.standardShown ? 0 : 1) << c.what;
    EXPECT_EQ(s.ChosenFile, c.standardShown ? "/std.vhx" : "/own.vhx") << c.what;
    EXPECT_EQ(QDir::currentPath(), QDir(start).canonicalPath()) << c.what;

    requests.clear();
    ownModes.clear();
    showDirectoryLister(s, settings);
    EXPECT_EQ(s.FileDialogMode, 99) << c.what;
    if (c.standardShown) {
      ASSERT_EQ(requests.size(), 1) << c.what;
      EXPECT_EQ(requests[0].title, "Directory lister");
    } else {
      EXPECT_EQ(ownModes, QList<int>{99}) << c.what;
    }
    EXPECT_EQ(QDir::currentPath(), QDir(start).canonicalPath()) << c.what;
  }
}

TEST(SplitMultipleChoice, FormsOfTheAnswer) {
  const QString nul(QChar(0));
  struct Case {
    QString answer;
    QStringList paths;
  };
  const Case cases[] = {
      {"", {}},
      {"/c/a.txt", {"/c/a.txt"}},
      {"/c/d" + nul + "a.txt" + nul + "b c.txt", {"/c/d/a.txt", "/c/d/b c.txt"}},
      {"/c/d/" + nul + "a.txt" + nul + "b.txt" + nul + nul, {"/c/d/a.txt", "/c/d/b.txt"}},
  };
  for (const Case &c : cases) EXPECT_EQ(splitMultipleChoice(c.answer), c.paths) << c.answer.toStdString();
}

}  // namespace
}  // namespace vh::corpus
