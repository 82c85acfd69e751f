#include "corpus/file_interface/quick_make.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/datasets/dataset.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
const QString kQmCrLf = QStringLiteral("\r\n");

// The name the save dialog proposes: the name last saved in this run,
// shared with the main window's list writer when the window has one.
QString &lastQuickMakeName(QWidget *mainWindow) {
  if (auto *w = qobject_cast<CorpusMainWindow *>(mainWindow)) return w->LastDatasetName;
  static QString name = QStringLiteral("New_data_set.vhx");
  return name;
}
}  // namespace

QString askToMakeCaption(int selectedCount) {
  return QStringLiteral("Selected files: ") + (selectedCount < 0 ? QString() : QStringLiteral(" ")) +
         QString::number(selectedCount);
}

QString saveDatasetTitle(qint64 fileCount) {
  return QStringLiteral("Save dataset file to disk (contains ") + QString::number(fileCount) + QStringLiteral(" files)");
}

QString datasetFilter() { return QStringLiteral("Dataset files (*.vhx)|*.vhx|All files (*.*)|*.*"); }

QString quickMakeDoneMessage(const QString &chosenPath) {
  QString name = QFileInfo(chosenPath).fileName();
  if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot > 0) name = name.left(dot);
  return QLatin1Char('"') + name + QStringLiteral(".vhx\"") + kQmCrLf + kQmCrLf +
         QStringLiteral("successfuly created. You can load this dataset file with") + kQmCrLf +
         QStringLiteral("Varnholt to start work with the files it contains.");
}

QString sameFolderMessage(const QString &textFolder) {
  return QStringLiteral("You must save the dataset file to the same folder as the text files it refers to.") +
         kQmCrLf + kQmCrLf + QStringLiteral("Text file folder:   ") + textFolder + kQmCrLf;
}

bool sameFolderPath(const QString &a, const QString &b) {
  return pathsReachOneFile(a, b);
}

QStringList branchFilesOf(const QString &folder, const QString &pattern) {
  QStringList filters;
  for (const QString &p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString t = p.trimmed();
    filters << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
  }
  if (filters.isEmpty()) filters << QStringLiteral("*");
  QDir dir(folder);
  dir.setNameFilters(filters);
  // The files the folder's list shows: hidden ones are not listed there.
  dir.setFilter(QDir::Files | QDir::System);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  QStringList names;
  // A name that does not lead back to its file (bytes that are not valid
  // UTF-8 read as replacement characters) would name a file that is not
  // there: such a file is passed over, as one the dataset cannot hold.
  for (const QString &n : dir.entryList())
    if (!n.contains(QLatin1String(".vhx")) && QFileInfo::exists(dir.filePath(n))) names << n;
  return names;
}

QString chosenFileProblem(const QString &folder, const QStringList &names) {
  for (const QString &n : names) {
    const QString file = QDir(folder).filePath(n);
    if (QString problem = datasetFileProblem(file, n, QDir::toNativeSeparators(file)); !problem.isEmpty())
      return problem + kQmCrLf + kQmCrLf + QStringLiteral("No dataset was made.");
  }
  return QString();
}

QString branchNameProblem(const QString &top, const QList<BranchFolder> &folders, const QString &c) {
  // The lines as the dataset writes them: only a line break, or the comment
  // indicator at the start of a line written unindented, makes one unreadable.
  const DatasetDocument doc = quickBranchDataset(top, folders, c, top);
  qsizetype node = 0;
  for (const BranchFolder &f : folders) {
    const QString heading = doc.nodes.value(node++).labelLine;
    if (const QString fault = nodeLineFault(heading, c); !fault.isEmpty())
      return QStringLiteral("The folder \"") + QDir::toNativeSeparators(f.path) +
             QStringLiteral("\" cannot be a heading of a dataset: its name ") + fault + QLatin1Char('.');
    for (const QString &name : f.files) {
      const DatasetWriteNode n = doc.nodes.value(node++);
      const QString shown = QDir::toNativeSeparators(QDir(f.path).filePath(name));
      for (const QString &line : {n.labelLine, n.fileName})
        if (const QString problem = datasetItemNameProblem(line, shown, c); !problem.isEmpty()) return problem;
      if (QString problem = datasetFileProblem(QDir(f.path).filePath(name), n.fileName, shown); !problem.isEmpty())
        return problem;
    }
  }
  return QString();
}

BranchWalk collectBranchFolders(const QString &top, const std::function<bool(const QString &)> &keepGoing) {
  BranchWalk walk;
  const QString root = QDir::cleanPath(top);
  walk.folders << root;
  // Linked folders are not followed: a link back up would never end.  The
  // folders are those the folder tree shows, so hidden ones (and all below
  // them) stay out.
  QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    if (keepGoing && !keepGoing(f)) {
      walk.abandoned = true;
      break;
    }
    walk.folders << QDir::cleanPath(f);
  }
  sortBranchFolders(walk.folders);
  return walk;
}

// --- The dialog ----------------------------------------------------------------------

frmAskToMakeDataset::frmAskToMakeDataset(int selectedCount, const QString &listPattern, QWidget *parent,
                                         PictureViewer showPicture)
    : QDialog(parent), showPicture_(std::move(showPicture)) {
  setObjectName(QStringLiteral("frmAskToMakeDataset"));
  setWindowTitle(askToMakeCaption(selectedCount));
  auto *outer = new QVBoxLayout(this);
  RichTextBox1 = new QTextEdit(this);
  RichTextBox1->setReadOnly(true);
  const QString help = QDir(programFolder()).filePath(QStringLiteral("VH_MakeDatasetHelp.rtf"));
  if (QFileInfo::exists(help)) {
    QFile f(help);
    if (f.open(QIODevice::ReadOnly)) rtf::read(f.readAll(), RichTextBox1->document());
  }
  outer->addWidget(RichTextBox1, 1);
  auto *pictures = new QGridLayout;
  const char *const files[] = {"Selected_Files.jpg", "Directory_Level.jpg", "Main_Screen.jpg"};
  QLabel **images[] = {&Image1, &Image2, &Image3};
  for (int i = 0; i < 3; ++i) {
    *images[i] = new QLabel(this);
    pictureFiles_ << QDir(programFolder()).filePath(QString::fromLatin1(files[i]));
    QPixmap shot(pictureFiles_.last());
    (*images[i])->installEventFilter(this);
    if (!shot.isNull()) (*images[i])->setPixmap(shot.scaledToWidth(160, Qt::SmoothTransformation));
    pictures->addWidget(*images[i], 0, i);
    pictures->addWidget(new QLabel(QStringLiteral("Screen shot %1").arg(i + 1), this), 1, i);
  }
  outer->addLayout(pictures);
  auto *patternRow = new QHBoxLayout;
  patternRow->addWidget(new QLabel(QStringLiteral("Template for dataset files"), this));
  txtSearchSpec = new QComboBox(this);
  txtSearchSpec->setEditable(true);
  txtSearchSpec->addItems({QStringLiteral("*.*"), QStringLiteral("*.rtf"), QStringLiteral("*.txt"),
                           QStringLiteral("*.asc"), QStringLiteral("*.htm;*.html")});
  txtSearchSpec->setCurrentIndex(0);
  patternRow->addWidget(txtSearchSpec, 1);
  outer->addLayout(patternRow);
  cmdDatasetFromFiles =
      new QPushButton(QStringLiteral("(1)  Make dataset from &selected files in directory listing (flat)"), this);
  cmdDatasetFromTree =
      new QPushButton(QStringLiteral("(2)  Make dataset from &branch of disk tree (hierarchical)"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  for (QPushButton *b : {cmdDatasetFromFiles, cmdDatasetFromTree, cmdCancel}) outer->addWidget(b);
  if (listPattern != QLatin1String("*.*")) pattern = QStringLiteral("*.*");
  // Only the user's edits count from here on.
  connect(txtSearchSpec, &QComboBox::currentTextChanged, this, [this](const QString &t) { pattern = t; });
  const auto answer = [this](int r) {
    result = r;
    accept();
  };
  connect(cmdDatasetFromFiles, &QPushButton::clicked, this, [answer] { answer(kMakeFromFiles); });
  connect(cmdDatasetFromTree, &QPushButton::clicked, this, [answer] { answer(kMakeFromBranch); });
  connect(cmdCancel, &QPushButton::clicked, this, [answer] { answer(kMakeCancelled); });
  resize(640, 560);
  SharedWindowKeys::install(this);
}

bool frmAskToMakeDataset::eventFilter(QObject *watched, QEvent *event) {
  // A screen shot is seen at its own size in the image viewer.
  if (event->type() == QEvent::MouseButtonRelease && showPicture_) {
    const QLabel *images[] = {Image1, Image2, Image3};
    for (int i = 0; i < 3; ++i)
      if (watched == images[i] && QFileInfo(pictureFiles_.value(i)).isFile()) {
        showPicture_(pictureFiles_.value(i));
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

int frmAskToMakeDataset::ask(int selectedCount, const QString &listPattern, QString &pattern, QWidget *parent,
                             PictureViewer showPicture) {
  frmAskToMakeDataset w(selectedCount, listPattern, parent, std::move(showPicture));
  runModal(w);
  if (w.result > 0 && !w.pattern.isEmpty()) pattern = w.pattern;
  return w.result;
}

// --- The file interface's part -----------------------------------------------------------

void frmMyGetFile::QuickMake() {
  if (listing_) return;
  const QStringList selected = selectedNames();
  QString pattern = txtSearchSpec->currentText();
  QPointer<CorpusMainWindow> main = qobject_cast<CorpusMainWindow *>(main_);
  const auto showPicture = [main](const QString &file) {
    if (!main) return;
    main->ImageFileToShow = file;
    if (main->runImageViewer) main->runImageViewer(file);
  };
  const int how = frmAskToMakeDataset::ask(int(selected.size()), pattern, pattern, this, showPicture);
  if (how > 0 && pattern != txtSearchSpec->currentText()) {
    // The box shows the choice; the list is not read again for it.
    const bool suppressed = ListingSuppressed;
    ListingSuppressed = true;
    txtSearchSpec->setEditText(pattern);
    ListingSuppressed = suppressed;
  }
  if (how == kMakeFromBranch) {
    MakeDatasetFromBranch(pattern);
  } else if (how == kMakeFromFiles) {
    QStringList names;
    for (const QString &n : selected)
      if (!n.trimmed().isEmpty()) names << n;
    if (names.isEmpty()) {
      QApplication::beep();
      msgBox(QStringLiteral("You must select at least one file to make a dataset"), mb::Information, QString(), this);
    } else if (msgBox(QStringLiteral("Make a dataset with [ ") + QString::number(names.size()) +
                          QStringLiteral(" ] files ?"),
                      mb::YesNo | mb::Question, QString(), this) == mb::Yes) {
      MakeDatasetFromFiles(names);
    }
  }
}

void frmMyGetFile::MakeDatasetFromFiles(const QStringList &names) {
  // The dataset names each chosen file and no other: a name that no longer
  // leads to its file would stand for one that is not there, and one the
  // reader takes for a heading would vanish from it.
  if (const QString problem = chosenFileProblem(listedFolder_, names); !problem.isEmpty()) {
    msgBox(problem, mb::Exclamation, QString(), this);
    return;
  }
  // A name that would split its line or read as a comment would move every
  // later node of the dataset written.
  if (const QString problem = datasetItemNamesProblem(names, settings_.text(line::CommentIndicator));
      !problem.isEmpty()) {
    msgBox(problem, mb::Exclamation, QString(), this);
    return;
  }
  SaveDatasetFile(kMakeFromFiles, names.size(), [names](const QString &chosen, const QString &c) {
    return listDataset(datasetBaseName(chosen), names, c);
  });
}

void frmMyGetFile::MakeDatasetFromBranch(const QString &pattern) {
  const QString top = listedFolder_;
  if (top.isEmpty() || listing_) return;
  clearStopRequest();
  // While the walk yields, Esc and the close box stop it, as they stop a
  // long listing, rather than close the window under it.
  listing_ = true;
  StopListing = false;
  // The walking label takes the input line's place while the walk runs.
  txtInputLine->hide();
  lblCheckingDirectory->setVisible(true);
  const BranchWalk walk = collectBranchFolders(top, [this](const QString &folder) {
    lblCheckingDirectory->setText(folder);
    QCoreApplication::processEvents();
    return !StopListing && !stopRequested();
  });
  listing_ = false;
  QList<BranchFolder> folders;
  qint64 count = 0;
  for (const QString &f : walk.folders) {
    BranchFolder entry{f, branchFilesOf(f, pattern)};
    count += entry.files.size();
    folders << entry;
  }
  lblCheckingDirectory->clear();
  lblCheckingDirectory->setVisible(false);
  txtInputLine->show();
  if (walk.abandoned) {
    msgBox(QStringLiteral("The search of the folder branch was stopped; no dataset was made."), mb::Information,
           QString(), this);
    return;
  }
  const QString c = settings_.text(line::CommentIndicator);
  if (const QString problem = branchNameProblem(top, folders, c); !problem.isEmpty()) {
    msgBox(problem, mb::Exclamation, QString(), this);
    return;
  }
  SaveDatasetFile(kMakeFromBranch, count, [top, folders](const QString &chosen, const QString &c) {
    return quickBranchDataset(top, folders, c, QFileInfo(chosen).absolutePath());
  });
}

void frmMyGetFile::SaveDatasetFile(int how, qint64 fileCount,
                                   const std::function<DatasetDocument(const QString &, const QString &)> &make) {
  const QString textFolder = listedFolder_;
  QString chosen;
  for (;;) {
    FileDialogAsk ask;
    ask.title = saveDatasetTitle(fileCount);
    ask.filter = datasetFilter();
    ask.saving = true;
    // A name typed without an ending still becomes a dataset file, which
    // the window lists and loads as one.
    ask.defaultSuffix = QStringLiteral("vhx");
    const QString last = lastQuickMakeName(main_);
    ask.proposedName = QFileInfo(last).isAbsolute() ? last : QDir(textFolder).filePath(last);
    const QStringList answer = askStandardFileDialog(ask);
    if (answer.isEmpty() || answer.first().isEmpty()) return;
    chosen = answer.first();
    // Texts listed by bare name are found beside the dataset only.
    if (how == kMakeFromFiles && !sameFolderPath(QFileInfo(chosen).absolutePath(), textFolder)) {
      msgBox(sameFolderMessage(QDir::toNativeSeparators(textFolder)), mb::Information, QString(), this);
      continue;
    }
    // The dataset's name labels its root node, which must read as a node.
    if (how == kMakeFromFiles) {
      if (const QString problem = datasetNameProblem(datasetBaseName(chosen), settings_.text(line::CommentIndicator));
          !problem.isEmpty()) {
        msgBox(problem, mb::Exclamation, QString(), this);
        continue;
      }
    }
    break;
  }
  const QString c = settings_.text(line::CommentIndicator);
  const DatasetDocument doc = make(chosen, c);
  const QByteArray bytes = serializeDataset(doc);
  if (const QString problem = datasetReadBackProblem(doc, bytes, c); !problem.isEmpty()) {
    msgBox(problem, mb::Exclamation, QString(), this);
    return;
  }
  QString error;
  if (!writeDatasetFile(chosen, bytes, &error)) {
    reportSaveDeleteFailure(chosen, false, error);
    return;
  }
  lastQuickMakeName(main_) = how == kMakeFromFiles ? datasetBaseName(chosen) : chosen;
  msgBox(quickMakeDoneMessage(chosen), mb::Information, QString(), this);
  // The folder is shown with its datasets, ready to be loaded.
  const bool suppressed = ListingSuppressed;
  ListingSuppressed = true;
  txtSearchSpec->setEditText(QStringLiteral("*.vhx"));
  ListingSuppressed = suppressed;
  ListedPath.clear();
  ListFolder();
}

}  // namespace vh::corpus
