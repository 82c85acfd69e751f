#include "common/text_windows/closing_box.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {
namespace {

const QString kCloseFilePath = QStringLiteral("CloseFilePath");
const QString kCloseFileDecision = QStringLiteral("CloseFileDecision");
const QString kCloseBoxWidth = QStringLiteral("CloseBoxWidth");
const QString kConfirmNoSave = QStringLiteral("ConfirmNoSave");

QPushButton *button(const QString &caption, const QString &tip, QWidget *parent) {
  auto *b = new QPushButton(caption, parent);
  b->setToolTip(tip);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

ClosingFileFacts closingFileFacts(const QString &path, const QDateTime &now) {
  ClosingFileFacts f;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  f.fileName = path.mid(slash + 1);
  f.folder = slash < 0 ? QString() : path.left(slash);
  f.nowTime = formatTime(now.time(), QStringLiteral("hh:mm:ss"));
  f.nowDate = formatDate(now.date(), QStringLiteral("dd/mm/yyyy"));

  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile() || !info.lastModified().isValid()) {
    f.dateText = QStringLiteral("(not yet saved!)");
    f.sizeText = QStringLiteral("0");
  } else {
    f.dateText = QLocale::system().toString(info.lastModified(), QLocale::ShortFormat);
    f.sizeText = formatNumber(double(info.size()), QStringLiteral("###,###,###"));
  }
  f.dateLine = f.dateText + QStringLiteral("     [ now: ") + f.nowDate + QStringLiteral(", ") + f.nowTime +
               QStringLiteral(" ]");
  return f;
}

QString closingClipText(const ClosingFileFacts &f) {
  const QString crlf = QStringLiteral("\r\n");
  return crlf + QStringLiteral("Current File: ") + f.fileName + crlf + QStringLiteral("Path: ") + f.folder + crlf +
         QStringLiteral("Size: ") + f.sizeText + crlf + QStringLiteral("Saved: ") + f.dateText + crlf + crlf +
         QStringLiteral("Time: ") + f.nowTime + crlf + QStringLiteral("Date: ") + f.nowDate + crlf;
}

int effectiveCloseDecision(int decision, const QString &closeFilePath) {
  if (decision == closedecision::DirectSave && closeFilePath.contains(QLatin1String("Untitled")))
    return closedecision::Save;
  return decision;
}

frmMyMsgBox::frmMyMsgBox(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Closing altered file..."));
  setAttribute(Qt::WA_DeleteOnClose, false);

  // The clipboard viewer's form of its text window asks with the answers
  // alone: no draft, no clip information and no direct save beside them
  // (that is a button of its own, and Alt+S); its small explorer starts
  // without the file's folder.
  notesForm_ = Host::current().value(QStringLiteral("TextWindowForm")).toString() == QLatin1String("Notes");
  auto *menu = new QMenuBar(this);
  if (notesForm_) {
    mnuExplorer = menu->addAction(QStringLiteral("E&xplorer"));
    mnuSmallExplorer = menu->addAction(QStringLiteral("&Small Explorer"));
    mnuFileInfo = menu->addAction(QStringLiteral("&File info"));
    mnuSave = menu->addAction(QStringLiteral("&Save file directly to disk"));
    mnuClip = new QAction(QStringLiteral("Clip &info"), this);  // in no menu
  } else {
    mnuFileInfo = menu->addAction(QStringLiteral("&File info"));
    mnuClip = menu->addAction(QStringLiteral("Clip &info"));
    mnuExplorer = menu->addAction(QStringLiteral("E&xplorer"));
    mnuSmallExplorer = menu->addAction(QStringLiteral("&Small Explorer"));
    mnuSave = menu->addAction(QStringLiteral("Sa&ve file directly to disk"));
  }

  auto *fileFrame = new QGroupBox(this);
  auto *grid = new QGridLayout(fileFrame);
  txtFileName = new QLineEdit(fileFrame);
  txtFilePath = new QLineEdit(fileFrame);
  txtFileName->setReadOnly(true);
  txtFilePath->setReadOnly(true);
  lblFileSize = new QLabel(fileFrame);
  lblFileDate = new QLabel(fileFrame);
  grid->addWidget(new QLabel(QStringLiteral("File name"), fileFrame), 0, 0);
  grid->addWidget(txtFileName, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("File path"), fileFrame), 1, 0);
  grid->addWidget(txtFilePath, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("File size"), fileFrame), 2, 0);
  grid->addWidget(lblFileSize, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("File date"), fileFrame), 3, 0);
  grid->addWidget(lblFileDate, 3, 1);
  // The fields end 240 twips before the right edge.
  grid->setContentsMargins(grid->contentsMargins().left(), 0, twipsToPixels(240), 0);

  auto *small = new QHBoxLayout;
  // Each small button shows the caption of the command it runs; the access
  // letters stay with the menu bar, where the same commands carry them.
  cmdInfo = button(QStringLiteral("File info"), QStringLiteral("More info on current file"), this);
  cmdClip = button(QStringLiteral("Clip info"), QStringLiteral("Deposit info in clipboard"), this);
  cmdExplorer = button(QStringLiteral("Explorer"), QStringLiteral("Windows Explorer"), this);
  cmdSmallExplorer = button(QStringLiteral("Small Explorer"), QStringLiteral("Small Explorer"), this);
  cmdSaveFile = button(QStringLiteral("Save file"), QStringLiteral("Save file directly to disk"), this);
  if (notesForm_) {
    for (QPushButton *b : {cmdExplorer, cmdSmallExplorer, cmdInfo, cmdSaveFile}) small->addWidget(b);
    small->addWidget(new QLabel(QStringLiteral("[ Shortcut = Alt-S ]"), this));
    cmdClip->hide();
  } else {
    for (QPushButton *b : {cmdInfo, cmdClip, cmdExplorer, cmdSmallExplorer}) small->addWidget(b);
    cmdSaveFile->hide();
  }
  chkDecisionConfirmNoSave = new QCheckBox(QStringLiteral("Confirm no save of file"), this);
  small->addStretch();

  auto *questionFrame = new QGroupBox(this);
  auto *buttons = new QHBoxLayout(questionFrame);
  auto *question = new QLabel(QStringLiteral("Save above file to disk?"), questionFrame);
  if (notesForm_) {
    // The clipboard viewer's box keeps the tick with the question it
    // qualifies, under it, which leaves the row of small buttons room.
    auto *asked = new QVBoxLayout;
    asked->addWidget(question);
    chkDecisionConfirmNoSave->setParent(questionFrame);
    asked->addWidget(chkDecisionConfirmNoSave);
    buttons->addLayout(asked);
  } else {
    small->addWidget(chkDecisionConfirmNoSave);
    buttons->addWidget(question);
  }
  cmdYes = button(notesForm_ ? QStringLiteral("&Yes") : QStringLiteral("&Save"), QStringLiteral("Save file"),
                  questionFrame);
  cmdNo = button(notesForm_ ? QStringLiteral("&No") : QStringLiteral("&No save"), QStringLiteral("Do NOT save file"),
                 questionFrame);
  cmdCancel = button(QStringLiteral("&Cancel"), QStringLiteral("Cancel operation"), questionFrame);
  cmdDrafts = button(QStringLiteral("Save d&raft"), QStringLiteral("Save text as draft"), questionFrame);
  cmdAutosave = button(QStringLiteral("&Direct save"), QStringLiteral("Direct save file"), questionFrame);
  for (QPushButton *b : {cmdYes, cmdNo, cmdCancel, cmdDrafts, cmdAutosave}) buttons->addWidget(b);

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->addWidget(fileFrame);
  layout->addLayout(small);
  layout->addWidget(questionFrame);

  connect(cmdYes, &QPushButton::clicked, this, [this] { decide(closedecision::Save); });
  connect(cmdNo, &QPushButton::clicked, this, [this] { noSave(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { decide(closedecision::Cancel); });
  connect(cmdDrafts, &QPushButton::clicked, this, [this] { saveDraft(); });
  connect(cmdAutosave, &QPushButton::clicked, this, [this] { decide(closedecision::DirectSave); });
  connect(mnuSave, &QAction::triggered, this, [this] { decide(closedecision::DirectSave); });
  connect(cmdSaveFile, &QPushButton::clicked, mnuSave, &QAction::trigger);
  connect(chkDecisionConfirmNoSave, &QCheckBox::toggled, this,
          [](bool on) { Host::current().keepValue(kConfirmNoSave, on ? 1 : 0); });
  connect(mnuFileInfo, &QAction::triggered, this, [] { Host::current().showFileInformation(); });
  connect(cmdInfo, &QPushButton::clicked, mnuFileInfo, &QAction::trigger);
  connect(mnuClip, &QAction::triggered, this, [this] { clipInfo(); });
  connect(cmdClip, &QPushButton::clicked, mnuClip, &QAction::trigger);
  connect(mnuExplorer, &QAction::triggered, this, [this] { ExploreFolder(txtFilePath->text()); });
  connect(cmdExplorer, &QPushButton::clicked, mnuExplorer, &QAction::trigger);
  if (notesForm_) {
    cmdDrafts->hide();
    cmdAutosave->hide();
    // "&Small Explorer" shares the letter: Alt+S is the direct save's alone.
    qApp->installEventFilter(this);
  }
  connect(mnuSmallExplorer, &QAction::triggered, this,
          [this] { Host::current().runSmallExplorer(notesForm_ ? QString() : txtFilePath->text()); });
  connect(cmdSmallExplorer, &QPushButton::clicked, mnuSmallExplorer, &QAction::trigger);

  // Opening: the facts of the file, then the kept width and tick.
  facts_ = closingFileFacts(Host::current().value(kCloseFilePath).toString(), QDateTime::currentDateTime());
  txtFileName->setText(facts_.fileName);
  txtFilePath->setText(facts_.folder);
  lblFileSize->setText(facts_.sizeText);
  lblFileDate->setText(facts_.dateLine);
  Host::current().setValue(QStringLiteral("FileInfoTexts"),
                           QStringList{facts_.fileName, facts_.dateText, facts_.sizeText, facts_.folder,
                                       facts_.nowTime, facts_.nowDate});

  setFixedHeight(twipsToPixels(kClosingBoxHeightTwips));
  setMinimumWidth(twipsToPixels(kClosingBoxMinWidthTwips));
  int width = Host::current().keptValue(kCloseBoxWidth, 0).toInt();
  // A width kept on a wider screen would put the buttons past this one's
  // edge: the box is never wider than the work area it opens in.
  if (const auto area = workAreaOf(this, parent ? parent->window() : Host::current().mainWindow()))
    width = std::min(width, area->width);
  width = std::max(width, kClosingBoxMinWidthTwips);
  resize(twipsToPixels(width), twipsToPixels(kClosingBoxHeightTwips));
  {
    const QSignalBlocker quiet(chkDecisionConfirmNoSave);
    chkDecisionConfirmNoSave->setChecked(Host::current().keptValue(kConfirmNoSave, 0).toInt() == 1);
  }
  ApplyWindowStyle(this);
}

void frmMyMsgBox::showModal(QWidget *parent) {
  frmMyMsgBox box(parent);
  runModal(box);
}

void frmMyMsgBox::done(int r) {
  Host::current().keepValue(kCloseBoxWidth, pixelsToTwips(width()));
  QDialog::done(r);
}

bool frmMyMsgBox::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (key->key() == Qt::Key_S && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && widget &&
        widget->window() == this && isVisible()) {
      event->accept();
      if (event->type() == QEvent::KeyPress) decide(closedecision::DirectSave);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmMyMsgBox::decide(int decision) {
  Host::current().setValue(kCloseFileDecision, decision);
  accept();
}

void frmMyMsgBox::noSave() {
  if (Host::current().keptValue(kConfirmNoSave, 0).toInt() == 1 &&
      msgBox(QStringLiteral("Unload file without saving?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  decide(closedecision::NoSave);
}

void frmMyMsgBox::saveDraft() {
  Host &host = Host::current();
  host.DialogResult = 1;
  host.showDraftsWindow();
  if (host.DialogResult == closedecision::DraftSaved) host.setValue(kCloseFileDecision, closedecision::DraftSaved);
  accept();
}

void frmMyMsgBox::clipInfo() {
  if (QClipboard *clipboard = QGuiApplication::clipboard()) {
    clipboard->clear();
    clipboard->setText(closingClipText(facts_));
  }
  Host::current().showClipboardViewer();
}

}  // namespace vh
