#include "corpus/file_interface/node_files_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/datasets/dataset.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_tree.h"
#include "corpus/frame/text_viewer.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
constexpr int kLabelColumnWidth = 44;
}  // namespace

QString nodeFileLine(int level, const QString &nodeText, const QString &fileName) {
  QString line = QString(2 * qBound(0, level - 1, 5), QLatin1Char(' ')) + nodeText;
  if (line.size() < kLabelColumnWidth) line += QString(kLabelColumnWidth - line.size(), QLatin1Char(' '));
  return line + QStringLiteral(" | ") + fileName;
}

QString nodeFilePath(const QString &fileName, const QString &baseFolder) {
  if (fileName.trimmed().isEmpty()) return QString();
  // The file the tree shows for the node: datasets name their files with
  // either separator and in any case.
  return resolveListedPath(baseFolder, fileName);
}

QString nodeFileInfoText(const QString &path) {
  QString text = kLineEnd + QDir::toNativeSeparators(path) + kLineEnd;
  const QFileInfo file(path);
  if (file.isFile()) {
    const qint64 size = file.size();
    text += kLineEnd + QStringLiteral("Archived: ") +
            formatDateTime(file.lastModified(), QStringLiteral("m/d/yyyy h:nn:ss AM/PM")) + kLineEnd +
            QStringLiteral("Size: ") +
            (size == 0 ? QStringLiteral("0") : formatNumber(double(size), QStringLiteral("###,###,###")));
  } else {
    text += QStringLiteral("(not saved to disk)");
  }
  return text;
}

QString nodeFileClipText(const QStringList &markedLines) {
  QString text;
  for (const QString &line : markedLines) text += line + kLineEnd;
  return text;
}

frmNodeFile::frmNodeFile(CorpusMainWindow &window) : QDialog(&window), window_(window) {
  setObjectName(QStringLiteral("frmNodeFile"));
  setWindowTitle(QStringLiteral("Nodes and associated files in current dataset"));
  auto *layout = new QVBoxLayout(this);
  lstNodeFiles = new QListWidget(this);
  lstNodeFiles->setObjectName(QStringLiteral("lstNodeFiles"));
  lstNodeFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstNodeFiles->setFont(QFont(QStringLiteral("Courier New"), 10));
  lstNodeFiles->installEventFilter(this);
  layout->addWidget(lstNodeFiles, 1);
  auto *bar = new QHBoxLayout;
  lblTotal = new QLabel(this);
  lblTotal->setObjectName(QStringLiteral("lblTotal"));
  cmdInfo = new QPushButton(QStringLiteral("&Info"), this);
  cmdClip = new QPushButton(QStringLiteral("&Clip selected items"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  imgQuickHelp = new QToolButton(this);
  imgQuickHelp->setObjectName(QStringLiteral("imgQuickHelp"));
  imgQuickHelp->setText(QStringLiteral("?"));
  bar->addWidget(lblTotal);
  bar->addStretch(1);
  for (QPushButton *b : {cmdInfo, cmdClip, cmdExit}) {
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  bar->addWidget(imgQuickHelp);
  layout->addLayout(bar);
  connect(cmdInfo, &QPushButton::clicked, this, &frmNodeFile::cmdInfo_Click);
  connect(cmdClip, &QPushButton::clicked, this, &frmNodeFile::cmdClip_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(imgQuickHelp, &QToolButton::clicked, this, [] {
    QApplication::processEvents();
    showProgramPage(contextHelpPage(), kNodeFilesHelpAnchor);
  });
  SharedWindowKeys::install(this);

  const CorpusSettings &s = window_.settings;
  resize(window_.width() * 3 / 4, window_.height() * 3 / 4);
  restoreWindowPlacement(this,
                         TwipsRect{int(s.number(nodefile_line::Left)), int(s.number(nodefile_line::Top)),
                                   int(s.number(nodefile_line::Width)), int(s.number(nodefile_line::Height))},
                         &window_);
  fillList();
}

void frmNodeFile::fillList() {
  const NodeTable &table = window_.NodeTable_;
  for (int n = 1; n <= table.count(); ++n) {
    const NodeRecord &node = table.at(n);
    const QTreeWidgetItem *item = treeItemOfNode(window_.tree(), n);
    const QString text = item ? item->text(0) : node.TreeText.trimmed();
    // A heading's file is the placeholder, which the dataset names bare.
    const QString file = QFileInfo(node.FileName).fileName().compare(QLatin1String("DUMMY.RTF"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral("DUMMY.RTF")
                             : node.FileName;
    auto *line = new QListWidgetItem(nodeFileLine(node.Level, text, file), lstNodeFiles);
    line->setData(Qt::UserRole, n);
  }
  if (lstNodeFiles->count() > 0) lstNodeFiles->item(0)->setSelected(true);
  lblTotal->setText(QStringLiteral("Node total: ") + QLatin1Char(' ') + QString::number(lstNodeFiles->count()));
  const int current = window_.DirectLoadMode != 0 ? window_.fileList()->currentRow() + 1
                                                  : nodeOfItem(window_.tree()->currentItem());
  if (current >= 1 && current <= lstNodeFiles->count())
    lstNodeFiles->setCurrentRow(current - 1, QItemSelectionModel::NoUpdate);
}

QStringList frmNodeFile::markedLines() const {
  QStringList lines;
  for (int i = 0; i < lstNodeFiles->count(); ++i)
    if (lstNodeFiles->item(i)->isSelected()) lines << lstNodeFiles->item(i)->text();
  return lines;
}

void frmNodeFile::markAll() {
  lstNodeFiles->hide();
  lstNodeFiles->selectAll();
  if (lstNodeFiles->count() > 0) lstNodeFiles->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  lstNodeFiles->show();
  lstNodeFiles->setFocus();
}

void frmNodeFile::cmdInfo_Click() {
  const QListWidgetItem *item = lstNodeFiles->currentItem();
  if (!item) return;
  const int node = item->data(Qt::UserRole).toInt();
  if (node < 1 || node > window_.NodeTable_.count()) return;
  const QString path = nodeFilePath(window_.NodeTable_.at(node).FileName, window_.BaseFolder);
  if (path.isEmpty()) return;
  if (window_.showTextInViewer) {
    ShowTextRequest request;
    request.direct = true;
    request.body = nodeFileInfoText(path);
    window_.showTextInViewer(request, this);
    return;
  }
  msgBox(nodeFileInfoText(path), mb::OkOnly | mb::Information, QString(), this);
}

void frmNodeFile::cmdClip_Click() {
  // Nothing marked leaves the clipboard as it was.
  const QStringList lines = markedLines();
  if (lines.isEmpty()) {
    showNoItemsSelected();
    return;
  }
  QApplication::clipboard()->setText(nodeFileClipText(lines));
  tellHowToPasteStoredText();
}

bool frmNodeFile::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstNodeFiles && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape)) {
      accept();
      return true;
    }
    if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_A) {
      markAll();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmNodeFile::done(int r) {
  const TwipsRect place = placementOf(this);
  CorpusSettings &s = window_.settings;
  s.set(nodefile_line::Left, place.left);
  s.set(nodefile_line::Top, place.top);
  s.set(nodefile_line::Width, place.width);
  s.set(nodefile_line::Height, place.height);
  QDialog::done(r);
}

void frmNodeFile::open(CorpusMainWindow &window) {
  frmNodeFile w(window);
  w.setModal(true);
  runModal(w);
}

void installNodeFilesWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("NodesAndFiles"), [guard] {
    if (guard) frmNodeFile::open(*guard);
  });
}

}  // namespace vh::corpus
