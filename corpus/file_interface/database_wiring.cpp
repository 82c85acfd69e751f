#include "corpus/file_interface/database_wiring.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/database_windows/database_info.h"
#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/record_form.h"
#include "common/database_windows/table_structure.h"
#include "common/datasets/dataset.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"
#include "common/report_forms/report_form.h"
#include "corpus/file_interface/database_window.h"
#include "corpus/file_interface/table_runs.h"
#include "corpus/file_interface/table_search_windows.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

namespace wline {
inline constexpr int YourProgramPath = 53, ReportFormFile = 106, OutputFolder = 343;
}

constexpr int kDbaseTableMode = 1, kOutputFolderMode = 100, kReportFormMode = 111;

QStringList nodeFiles(const CorpusMainWindow &w) {
  QStringList files;
  for (const NodeRecord &r : w.NodeTable_.records()) files << r.FileName;
  return files;
}

// The nodes the views show: the list's entries or the tree's nodes.
int shownNodeCount(CorpusMainWindow &w) {
  if (w.DirectLoadMode != 0) return w.fileList()->count();
  return w.NodeCount;
}

int firstTableNode(const QStringList &files) {
  for (int i = 0; i < files.size(); ++i)
    if (isTableNodeName(files[i])) return i + 1;
  return 0;
}

// The table window on a table, which becomes the main window's current one.
void openTableWindow(CorpusMainWindow &w, const QString &path, int record = 0, int field = 0,
                     QWidget *owner = nullptr) {
  const QFileInfo info(path);
  w.CurrentDbPath = path;
  w.CurrentDbFolder = info.absolutePath();
  w.CurrentDbTable = info.fileName();
  frmDataBase::showModal(w.settings, w.fontDialog, path, record, field, owner ? owner : &w);
}

// "Output &file directory": the question, and on Yes the folder chooser.
void chooseOutputFolder(CorpusMainWindow &w) {
  if (msgBox(outputFolderQuestion(w.settings.text(wline::OutputFolder)), mb::YesNo | mb::Question) != mb::Yes) return;
  const QString before = QDir::currentPath();
  w.fileDialog.FileDialogMode = kOutputFolderMode;
  w.fileDialog.FileDialogSaving = 0;
  runFileDialogRequest(w.fileDialog, w.settings, &w);
  if (QFileInfo(before).isDir()) QDir::setCurrent(before);
}

void copyCheckedFiles(CorpusMainWindow &w) {
  if (w.FileDisplayMode == 0) {
    showListOnlyMessage();
    return;
  }
  chooseOutputFolder(w);
  QListWidget *list = w.fileList();
  QStringList sources;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->checkState() != Qt::Checked) continue;
    const QString name = w.NodeTable_.at(i + 1).FileName;
    // A heading has no text of its own: its placeholder is the program's
    // file, not one of the corpus.
    if (name.isEmpty() || name.contains(QLatin1String(kPlaceholderName), Qt::CaseInsensitive)) continue;
    sources << tablePathOfNode(w.BaseFolder, name);
  }
  QString folder = w.settings.text(wline::OutputFolder);
  if (msgBox(QStringLiteral("Copy ") + formatNumber(double(sources.size()), QStringLiteral("###,###")) +
                 QStringLiteral(" files of ") + formatNumber(double(list->count()), QStringLiteral("###,###")) +
                 QStringLiteral(" to this target:\r\n\r\n") + QDir::toNativeSeparators(folder),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    ShowCannotLocate(folder);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const FolderCopyResult copy = copyFilesToFolder(sources, folder);
  QApplication::restoreOverrideCursor();
  QString text = formatNumber(double(copy.copied), QStringLiteral("###,###")) + QStringLiteral(" files copied.");
  if (!copy.failed.isEmpty())
    text += QStringLiteral("\r\n\r\nThese files could not be copied:\r\n") +
            QDir::toNativeSeparators(copy.failed.join(QStringLiteral("\r\n")));
  // Both would land under one name in the output folder.
  if (!copy.sameName.isEmpty())
    text += QStringLiteral("\r\n\r\nThese files were not copied, as a file of the same name was copied before "
                           "them:\r\n") +
            QDir::toNativeSeparators(copy.sameName.join(QStringLiteral("\r\n")));
  const bool whole = copy.failed.isEmpty() && copy.sameName.isEmpty();
  msgBox(text, mb::OkOnly | (whole ? mb::Information : mb::Exclamation));
}

void locateInDatabase(CorpusMainWindow &w) {
  if (w.ActivePane == 2) return;
  const QStringList files = nodeFiles(w);
  const int count = std::min<int>(shownNodeCount(w), int(files.size()));
  const int start = firstTableNode(files.mid(0, count));
  if (start == 0) {
    msgBox(QStringLiteral("No database found in current dataset."), mb::OkOnly | mb::Information);
    return;
  }
  if (w.FileDisplayMode == 0) w.tree()->expandAll();
  // One locate window: an open one gives way to one on the present dataset.
  for (frmDbLocate *open : w.findChildren<frmDbLocate *>()) open->close();
  QPointer<CorpusMainWindow> guard(&w);
  auto *locate = new frmDbLocate(w.settings, DatasetTables{w.BaseFolder, files.mid(0, count)}, start,
                                 [guard](const QString &path, int record, int field, QWidget *owner) {
                                   if (guard) openTableWindow(*guard, path, record, field, owner);
                                 },
                                 &w);
  locate->setWindowFlag(Qt::Window);
  locate->show();
}

// The structure of the dataset's first table; false (told) when there is none.
bool firstTableStructure(CorpusMainWindow &w, QList<HeaderField> &fields) {
  const int node = firstTableNode(nodeFiles(w));
  if (node == 0) {
    msgBox(QStringLiteral("This dataset contains no databases."), mb::OkOnly | mb::Information);
    return false;
  }
  const QString path = tablePathOfNode(w.BaseFolder, w.NodeTable_.at(node).FileName);
  const TableHeader header = readCheckedTableHeader(path);
  if (header.status != TableHeader::Ok) {
    msgBox(QStringLiteral("Error reading structure of: ") + path, mb::OkOnly | mb::Exclamation);
    return false;
  }
  fields = header.fields;
  return true;
}

void extractRecordsCommand(CorpusMainWindow &w) {
  if (shownNodeCount(w) == 0) return;
  if (QFileInfo(w.BaseFolder).isDir()) QDir::setCurrent(w.BaseFolder);
  static QString lastName;
  QString name;
  bool create = true;
  for (;;) {
    const QString folder = QDir::currentPath();
    const auto typed = inputBox(QStringLiteral("Repository for extracted records\r\nEnter name for database to be "
                                               "created.\r\n\r\nDo not enter a drive or directory\r\nLeave the "
                                               "extension as .DBF\r\n\r\n"),
                                QStringLiteral("Dir. for extracton database ") + QDir::toNativeSeparators(folder),
                                lastName);
    if (!typed || typed->isEmpty()) return;
    name = existingTableName(folder, extractionTableName(*typed));
    if (name.isEmpty()) {
      // A folder part would put the table somewhere else than it says.
      msgBox(QStringLiteral("Do not enter a drive or directory:\r\n\r\n") + *typed, mb::OkOnly | mb::Exclamation);
      continue;
    }
    lastName = name;
    if (!QFileInfo::exists(QDir(folder).filePath(name))) break;
    const int answer = msgBox(QStringLiteral("This database already exists. Overwrite it?\r\n\r\n") + name +
                                  QStringLiteral("\r\n\r\n\"No\" means that records will just be appended."),
                              mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    if (answer == mb::Cancel) continue;
    create = answer == mb::Yes;
    break;
  }
  const QString path = QDir::current().filePath(name);
  QList<HeaderField> fields;
  if (!firstTableStructure(w, fields)) return;
  // A table to be replaced is replaced only when the run starts: "&Cancel"
  // in the extraction window leaves it as it was.
  std::function<bool()> makeTable;
  if (create)
    makeTable = [path, fields] {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const bool made = writeEmptyTable(path, fields);
      QApplication::restoreOverrideCursor();
      if (!made) msgBox(QStringLiteral("Error creating copy of: ") + path, mb::OkOnly | mb::Exclamation);
      return made;
    };
  QStringList names;
  for (const HeaderField &f : fields) names << f.name;
  const int selected = std::max(1, w.selectedNode());
  const bool ran = frmExtract::showModal(w.settings, names, DatasetTables{w.BaseFolder, nodeFiles(w)}, selected,
                                         path, &w, std::move(makeTable));
  if (ran || !create) openTableWindow(w, path);
}

// The progress of "&Output all databases as text".
struct OutputProgress {
  explicit OutputProgress(QWidget *parent) : frame(new QFrame(parent)) {
    frame->setObjectName(QStringLiteral("FrameProgress"));
    frame->setFrameShape(QFrame::Panel);
    frame->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(frame);
    for (QLabel *&l : labels) {
      l = new QLabel(frame);
      layout->addWidget(l);
    }
    auto *cancel = new QPushButton(QStringLiteral("&Cancel search"), frame);
    cancel->setObjectName(QStringLiteral("cmdCancelOutputAll"));
    layout->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, [this] { cancelRequested = 27; });
    frame->adjustSize();
    frame->resize(std::max(frame->width(), 400), frame->height());
    frame->move((parent->width() - frame->width()) / 2, std::max(0, (parent->height() - frame->height()) / 2 - 24));
    frame->show();
    frame->raise();
  }
  ~OutputProgress() { delete frame; }
  QFrame *frame;
  QLabel *labels[3] = {};
  int cancelRequested = 0;
};

void outputDatabasesCommand(CorpusMainWindow &w) {
  if (shownNodeCount(w) == 0) return;
  if (QFileInfo(w.BaseFolder).isDir()) QDir::setCurrent(w.BaseFolder);
  if (firstTableNode(nodeFiles(w)) == 0) {
    msgBox(QStringLiteral("This dataset contains no databases."), mb::OkOnly | mb::Information);
    return;
  }
  const QString before = QDir::currentPath();
  w.fileDialog.FileDialogMode = kReportFormMode;
  w.fileDialog.FileDialogSaving = 0;
  runFileDialogRequest(w.fileDialog, w.settings, &w);
  if (!w.fileDialog.ChosenFile.isEmpty()) w.settings.set(wline::ReportFormFile, w.fileDialog.ChosenFile);
  if (QFileInfo(before).isDir()) QDir::setCurrent(before);
  const QString formPath = w.settings.text(wline::ReportFormFile);
  if (formPath.isEmpty() || !QFileInfo(formPath).isFile()) {
    ShowCannotLocate(formPath);
    return;
  }
  // Entries the form now read does not hold keep what an earlier output of
  // the session read; a form on a CD-ROM is not read at all.
  static QList<ReportField> form = emptyReportForm();
  QString error;
  if (!refusedOnCdRom(formPath)) {
    QByteArray bytes;
    if (readReportFormFile(formPath, bytes, &error) != ReportFormRead::Ok) {
      ShowCannotLoadFile(formPath, error);
      return;
    }
    // Read over what the session holds, not over an emptied table.
    parseReportForm(bytes, form);
  }
  FileDialogAsk ask;
  ask.title = QStringLiteral("Save database as text file");
  ask.filter = QStringLiteral("RTF text files (*.rtf)|*.rtf|Text files (*.txt)|*.txt|List files (*.lst)|*.lst|All "
                              "files (*.*)|*.*");
  ask.proposedName = QStringLiteral("Output");
  ask.saving = true;
  const QStringList chosen = askStandardFileDialog(ask);
  if (chosen.isEmpty()) return;
  const QString output = chosen.first();
  if (QFileInfo(w.BaseFolder).isDir()) QDir::setCurrent(w.BaseFolder);
  const bool numbering = msgBox(QStringLiteral("Insert numbering before each record?"),
                                mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
  // An output that cannot be made is said before the tables are read; the
  // file itself is written whole at the end.
  {
    QSaveFile probe(output);
    if (!probe.open(QIODevice::WriteOnly)) {
      ReportSaveDeleteFailure(output, false, probe.errorString());
      return;
    }
    probe.cancelWriting();
  }
  sayMissingTableFolders(w.BaseFolder, nodeFiles(w));
  // Esc stops the run as the Cancel button does; one pressed before it
  // started is not meant for it.
  clearStopRequest();
  OutputResult result;
  {
    OutputProgress progress(&w);
    result = outputTablesAsRtf(w.BaseFolder, nodeFiles(w), form, numbering,
                               [&progress](const QString &folder, const QString &table, qint64 records) {
                                 progress.labels[0]->setText(QStringLiteral("Directory  ") +
                                                             QDir::toNativeSeparators(folder));
                                 progress.labels[1]->setText(QStringLiteral("Database   ") + table);
                                 progress.labels[2]->setText(
                                     QStringLiteral("Total    ") +
                                     formatNumber(double(records), QStringLiteral("###,###,###")));
                                 QCoreApplication::processEvents();
                                 if (stopRequested()) progress.cancelRequested = 27;
                                 return progress.cancelRequested != 27;
                               });
  }
  if (!writeWholeFile(output, result.rtf, &error)) {
    ReportSaveDeleteFailure(output, false, error);
    return;
  }
  if (result.cancelled) return;
  const QString program = w.settings.text(wline::YourProgramPath);
  if (msgBox(QStringLiteral("Output file :\r\n\r\n") + QDir::toNativeSeparators(output) +
                 QStringLiteral("\r\n\r\nLoad with this program ?\r\n\r\n") + program,
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  // A bare name is the program on PATH, never a file of the current folder;
  // one there that the system refuses is said with its reason.
  startUserProgramWith(program, output);
}

void openDatabaseTableCommand(CorpusMainWindow &w) {
  w.ChosenFile.clear();
  w.fileDialog.FileDialogMode = kDbaseTableMode;
  w.fileDialog.FileDialogSaving = 0;
  runFileDialogRequest(w.fileDialog, w.settings, &w);
  const QString chosen = w.fileDialog.ChosenFile;
  if (chosen.isEmpty()) return;
  w.CurrentDbPath = chosen;
  const QFileInfo info(chosen);
  w.CurrentDbFolder = info.absolutePath();
  w.CurrentDbTable = info.fileName();
  openTableWindow(w, chosen);
}

}  // namespace

QString outputFolderQuestion(const QString &outputFolder) {
  const QString exists = !outputFolder.isEmpty() && QFileInfo(outputFolder).isDir() ? QStringLiteral("YES")
                                                                                    : QStringLiteral("NO");
  return QStringLiteral("Output folder for storage:\r\n\r\n") + QDir::toNativeSeparators(outputFolder) +
         QStringLiteral("\t\r\n\r\nFolder exists? ") + exists + QStringLiteral("\r\n\r\nSpecify a different directory?");
}

void installDatabaseWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  const auto provide = [guard](const char *id, void (*command)(CorpusMainWindow &)) {
    CorpusCommands::shared().provide(QString::fromLatin1(id), [guard, command] {
      if (guard) command(*guard);
    });
  };
  provide("OpenDatabaseTable", &openDatabaseTableCommand);
  provide("ShowNodeTable", [](CorpusMainWindow &w) { openTableWindow(w, w.CurrentDbPath); });
  provide("LocateInDatabase", &locateInDatabase);
  provide("ExtractRecords", &extractRecordsCommand);
  provide("OutputDatabases", &outputDatabasesCommand);
  provide("OutputFolder", &chooseOutputFolder);
  provide("CopyCheckedFiles", &copyCheckedFiles);
  // The table's information window answers the program's window keys, as
  // the table window it is opened from does.
  frmDBInfo::setPreparer([](frmDBInfo &info) { SharedWindowKeys::install(&info); });
  frmExpType::setPreparer([](frmExpType &layout) { SharedWindowKeys::install(&layout); });
  // The one-record view's "E&xit", "Page &Down" and "De&lete" keep their
  // Alt keys; the window's other keys are the program's.
  frmFullScreen::setPreparer([](frmFullScreen &form) {
    SharedWindowKeys::installOnly(&form, {SharedWindowKey::StorageArea, SharedWindowKey::InternalEditor,
                                          SharedWindowKey::TextTool, SharedWindowKey::WordProcessor,
                                          SharedWindowKey::FileManager, SharedWindowKey::WebsiteList});
  });
}

}  // namespace vh::corpus
