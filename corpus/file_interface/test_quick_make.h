#pragma once
// The file interface over a program folder, its dataset question and save
// dialogs answered by the test: for the quick-make tests and the screenshot
// tool.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>
#include <QTreeView>
#include <memory>

#include "common/datasets/dataset.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/file_interface/quick_make.h"

namespace vh::corpus {

class QuickMakeTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings = std::make_unique<CorpusSettings>();
    settings->set(line::CommentIndicator, QStringLiteral(";"));
  }
  void TearDown() override {
    frmAskToMakeDataset::setRunner({});
    setFileDialogRunner({});
    ProgramFolderTest::TearDown();
  }
  // The file interface listing `folder` with every file shown.
  std::unique_ptr<frmMyGetFile> openAt(const QString &folder) {
    state.FileDialogMode = fimode::DirectLoad;
    state.FileDialogStartFolder = folder;
    auto w = std::make_unique<frmMyGetFile>(state, *settings);
    w->show();
    return w;
  }
  // The dialog answers `how` with `pattern` chosen in its box.
  void answerDialog(int how, const QString &pattern = QString()) {
    frmAskToMakeDataset::setRunner([this, how, pattern](frmAskToMakeDataset &d) {
      captions << d.windowTitle();
      if (!pattern.isEmpty()) d.txtSearchSpec->setEditText(pattern);
      d.result = how;
    });
  }
  // The save dialog answers each ask with the next path.
  void answerSaves(QStringList paths) {
    setFileDialogRunner([this, paths](const FileDialogAsk &ask) mutable {
      asks << ask;
      return paths.isEmpty() ? QStringList() : QStringList{paths.takeFirst()};
    });
  }

  std::unique_ptr<CorpusSettings> settings;
  FileDialogState state;
  QStringList captions;
  QList<FileDialogAsk> asks;
};

}  // namespace vh::corpus
