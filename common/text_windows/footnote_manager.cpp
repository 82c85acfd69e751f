#include "common/text_windows/footnote_manager.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

QString footnoteSeparator() { return QStringLiteral("+-").repeated(32) + QLatin1Char('+'); }

bool AppendFootnoteToFile(const QString &path, const QByteArray &footnoteRtf, bool atStart, QWidget *owner,
                          QString *why) {
  // A pipe or a device is neither read (a pipe would wait for a writer)
  // nor replaced.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) {
    if (why) *why = notAFileReason(info);
    return false;
  }
  TextControl work(owner);
  const int format = TextFormatFromExtension(path);
  PrepareTextControlSave(work, format);
  // An existing file that does not load whole is never written over: what
  // was not read would be lost.
  if (QFileInfo::exists(path)) {
    if (format == textformat::Rtf) {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) return false;
      const QByteArray bytes = file.readAll();
      if (!bytes.trimmed().isEmpty() && !rtf::looksLikeRtf(bytes)) return false;
    }
    bool failed = false;
    QObject::connect(&work, &TextControl::Error, &work, [&failed](int, const QString &) { failed = true; });
    if (!work.load(path, format) || failed) return false;
    // Saved again, a file read only in another form would lose what that
    // form does not hold.
    if (const QString loss = WriteBackLoss(work, path, format); !loss.isEmpty()) {
      if (why) *why = loss;
      return false;
    }
  }
  const QString separator = footnoteSeparator();
  if (atStart) {
    work.setSelStart(0);
    work.setSelText(QStringLiteral("\r\n"));
    work.setRtfSelText(footnoteRtf);
    work.setSelText(QStringLiteral("\r\n\r\n") + separator + QStringLiteral("\r\n\r\n"));
  } else {
    work.setSelStart(work.textLength());
    work.setSelText(QStringLiteral("\r\n\r\n") + separator + QStringLiteral("\r\n\r\n"));
    work.setRtfSelText(footnoteRtf);
    work.setSelText(QStringLiteral("\r\n\r\n"));
  }
  PrepareTextControlSave(work, format);
  return work.save(path, format);
}

bool listFootnotes(const TextControl &text, QString &out, const std::function<bool()> &stop) {
  for (int n = text.footnoteNext(0); n; n = text.footnoteNext(n)) {
    if (stop && stop()) return false;
    QString note = text.footnoteText(n);
    if (!note.endsWith(QLatin1Char('\n'))) note += QLatin1Char('\n');
    out += QStringLiteral("\r\n") + QString::number(n) + QLatin1Char(' ') + note;
  }
  return true;
}

frmFootnoteManage::frmFootnoteManage(TextControl *document, QWidget *parent) : QDialog(parent), doc_(document) {
  setObjectName(QStringLiteral("frmFootnoteManage"));
  StopFlag = false;
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto command = [this](QMenu *menu, const char *name, const QString &caption, const QString &key,
                        std::function<void()> handler) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) {
      a->setShortcut(QKeySequence(key));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, std::move(handler));
    return a;
  };
  mnuFile = menuBar->addMenu(QStringLiteral("&File"));
  mnuInsertFootnote = command(mnuFile, "mnuInsertFootnote", QStringLiteral("&Insert footnote"), QStringLiteral("F12"),
                              [this] { InsertFootnote(); });
  command(mnuFile, "mnuOpen", QStringLiteral("&Open footnote"), QStringLiteral("Ctrl+O"), [this] { OpenFootnote(); });
  command(mnuFile, "mnuSave", QStringLiteral("&Save to disk"), QStringLiteral("Ctrl+S"), [this] { SaveFootnote(); });
  command(mnuFile, "mnuAppend", QStringLiteral("&Append to footnote"), QStringLiteral("Ctrl+F8"),
          [this] { AppendToFootnote(); });
  mnuGoto = command(mnuFile, "mnuGoto", QStringLiteral("&Goto footnote"), QStringLiteral("F8"), [this] { GotoFootnote(); });
  mnuListAll = command(mnuFile, "mnuListAll", QStringLiteral("&List all footnotes"), QStringLiteral("F9"),
                       [this] { ListAllFootnotes(); });
  mnuSetFontZoom =
      command(mnuFile, "mnuSetFontZoom", QStringLiteral("Set font + &zoom"), QString(), [this] { SetFontAndZoom(); });
  mnuExit = command(mnuFile, "mnuExit", QStringLiteral("E&xit this level"), QStringLiteral("Ctrl+Q"), [this] {
    handOverNothing();
    close();
  });
  mnuEdit = menuBar->addMenu(QStringLiteral("&Edit"));

  auto *buttons = new QHBoxLayout;
  auto button = [this, buttons](const char *name, const QString &caption, const QString &tip, std::function<void()> handler) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  cmdInsertFootnote = button("cmdInsertFootnote", QStringLiteral("Insert"), QStringLiteral("Insert footnote  (F12)"),
                             [this] { InsertFootnote(); });
  cmdOpen = button("cmdOpen", QStringLiteral("Open"), QStringLiteral("Open footnote text"), [this] { OpenFootnote(); });
  cmdSaveAs = button("cmdSaveAs", QStringLiteral("Save"), QStringLiteral("Save footnote text"), [this] { SaveFootnote(); });
  cmdAppend = button("cmdAppend", QStringLiteral("Append"), QStringLiteral("Append footnote to existing file"),
                     [this] { AppendToFootnote(); });
  cmdGoto = button("cmdGoto", QStringLiteral("Goto"), QStringLiteral("Goto footnote  (F8)"), [this] { GotoFootnote(); });
  cmdListAll = button("cmdListAll", QStringLiteral("List all"), QStringLiteral("List all footnotes in text  (F9)"),
                      [this] { ListAllFootnotes(); });
  cmdExit = button("cmdExit", QStringLiteral("Exit"), QStringLiteral("Close window"), [this] {
    handOverNothing();
    close();
  });
  cmdStopOp = button("cmdStopOp", QStringLiteral("Stop"), QStringLiteral("Cancel \"List all footnotes\""),
                     [this] { StopFlag = true; });
  cmdStopOp->hide();
  cmdStopOp->installEventFilter(this);
  layout->addLayout(buttons);

  auto *split = imgSplitH = new QSplitter(Qt::Vertical, this);
  split->setObjectName(QStringLiteral("imgSplitH"));
  split->setHandleWidth(5);
  split->setChildrenCollapsible(false);
  auto *upper = new QWidget(split);
  auto *upperLayout = new QHBoxLayout(upper);
  Label1 = new QLabel(QStringLiteral("New\nfoot-\nnote"), upper);
  upperLayout->addWidget(Label1);
  TXNewFootnote = new TextControl(upper);
  TXNewFootnote->setObjectName(QStringLiteral("TXNewFootnote"));
  // The box's own button bar and ruler above it.
  TXButtonBar1 = new TextButtonBar(upper);
  TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
  TXButtonBar1->setTextControl(TXNewFootnote);
  TXRuler1 = new TextRuler(upper);
  TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
  TXRuler1->setTextControl(TXNewFootnote);
  // The bar and the ruler take no room the box needs: the splitter may
  // come up to a few lines of the box.
  upperLayout->setContentsMargins(upperLayout->contentsMargins().left(), 0, upperLayout->contentsMargins().right(), 0);
  TXNewFootnote->setMinimumHeight(TXNewFootnote->fontMetrics().height() * 2);
  auto *boxLayout = new QVBoxLayout;
  boxLayout->setContentsMargins(0, 0, 0, 0);
  boxLayout->setSpacing(0);
  boxLayout->addWidget(TXButtonBar1);
  boxLayout->addWidget(TXRuler1);
  boxLayout->addWidget(TXNewFootnote, 1);
  upperLayout->addLayout(boxLayout, 1);
  auto *lower = new QWidget(split);
  auto *lowerLayout = new QHBoxLayout(lower);
  List1 = new QListWidget(lower);
  List1->setObjectName(QStringLiteral("List1"));
  // Wide and high enough to read a column of footnote numbers.
  List1->setMinimumSize(150, 100);
  List1->setMaximumWidth(160);
  lowerLayout->addWidget(List1);
  TXAllFootnotes = new TextControl(lower);
  TXAllFootnotes->setObjectName(QStringLiteral("TXAllFootnotes"));
  lowerLayout->addWidget(TXAllFootnotes, 1);
  layout->addWidget(split, 1);
  // The bar keeps 40 pixels from the window's top and bottom.
  connect(split, &QSplitter::splitterMoved, this, [this](int, int) {
    const int bar = splitterBarTop();
    const int limited = std::clamp(bar, 40, std::max(40, height() - 40));
    if (limited != bar) setSplitterBarTop(limited);
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { GotoFootnote(); });
  setMinimumSize(10600 / 15, 6000 / 15);
}

frmFootnoteManage::~frmFootnoteManage() = default;

void frmFootnoteManage::setCountCaption(const QString &name) {
  setWindowTitle(QString::number(List1->count()) + QStringLiteral(" footnote(s) in:  ") + name);
}

int frmFootnoteManage::splitterBarTop() const {
  const QList<int> sizes = imgSplitH->sizes();
  return imgSplitH->y() + (sizes.isEmpty() ? 0 : sizes.first());
}

void frmFootnoteManage::setSplitterBarTop(int top) {
  const int total = imgSplitH->height() - imgSplitH->handleWidth();
  const int upper = std::clamp(top - imgSplitH->y(), 0, std::max(total, 0));
  imgSplitH->setSizes({upper, total - upper});
}

void frmFootnoteManage::FillFootnoteList() {
  List1->clear();
  if (!doc_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int n = doc_->footnoteNext(0); n; n = doc_->footnoteNext(n)) List1->addItem(QStringLiteral("  ") + QString::number(n));
  QApplication::restoreOverrideCursor();
  if (List1->count() > 0) List1->setCurrentRow(0);
}

void frmFootnoteManage::InsertFootnote() {
  // The box's rich text goes straight to the opener; the clipboard is
  // not touched.
  TXNewFootnote->setSelStart(0);
  TXNewFootnote->setSelLength(0);
  handOver(1, 0, TXNewFootnote->rtfSelText());
  close();
}

void frmFootnoteManage::GotoFootnote() {
  handOver(2, List1->currentRow() + 1, QByteArray());
  close();
}

void frmFootnoteManage::ListAllFootnotes() {
  if (List1->count() == 0 || !doc_) {
    msgBox(QStringLiteral("No footnotes in text!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  StopFlag = false;
  cmdStopOp->show();
  cmdStopOp->setFocus();
  TXAllFootnotes->setText(QString());
  // Each footnote is read where it stands; the document is neither moved
  // in nor reloaded.
  QString all;
  listFootnotes(*doc_, all, [this] {
    QApplication::processEvents();
    return StopFlag;
  });
  TXAllFootnotes->setSelText(all);
  TXAllFootnotes->setSelStart(0);
  TXAllFootnotes->setSelLength(0);
  QApplication::restoreOverrideCursor();
  if (StopFlag) msgBox(QStringLiteral("Operation cancelled by user."), mb::OkOnly | mb::Information);
  StopFlag = false;
  cmdStopOp->hide();
}

void frmFootnoteManage::SetFontAndZoom() {
  const QString question = QStringLiteral("Set these values to default?\r\n\r\nFont name:  ") + TXNewFootnote->fontName() +
                           QStringLiteral("\r\nFont size:  ") + QString::number(TXNewFootnote->fontSize()) +
                           QStringLiteral("\r\nZoom:  ") + QString::number(TXNewFootnote->zoomFactor()) + QStringLiteral(" %");
  if (msgBox(question, mb::YesNo | mb::Question) != mb::Yes) return;
  keepBoxDefaults(TXNewFootnote->zoomFactor(), TXNewFootnote->fontName(), TXNewFootnote->fontSize());
}

bool frmFootnoteManage::loadBox(TextControl &box, const QString &path, int format) { return box.load(path, format); }

bool frmFootnoteManage::saveBox(TextControl &box, const QString &path, int format) {
  PrepareTextControlSave(box, format);
  return box.save(path, format);
}

void frmFootnoteManage::OpenFootnote() {
  const QString path = pickFootnoteFile(QStringLiteral("Open footnote text"), QString(), false);
  if (path.isEmpty()) return;
  const int format = TextFormatFromExtension(path);
  if (loadBox(*TXNewFootnote, path, format)) {
    // What the box could not take from the file would be gone from it,
    // saved over it.
    loadedPath_ = path;
    loadLoss_ = LoadedFileLoss(*TXNewFootnote, path, format, false, true);
  } else {
    msgBox(QStringLiteral("The file could not be read:\r\n\r\n") + path, mb::OkOnly | mb::Exclamation);
  }
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::SaveFootnote() {
  const QString path = pickFootnoteFile(QStringLiteral("Save footnote text"), QStringLiteral("My_Footnote.rtf"), true);
  // The text of a document window is that window's to save: written here,
  // the window's next save would write over it, or its text over this.
  if (path.isEmpty() || SayIfDocumentWindowHolds(path, this)) return;
  if (!loadLoss_.isEmpty() && WritesOverLoadedFile(path, loadedPath_)) {
    SayNotSavedOverLoadedFile(path, loadLoss_, this);
    TXNewFootnote->setFocus();
    return;
  }
  if (!saveBox(*TXNewFootnote, path, TextFormatFromExtension(path)))
    msgBox(QStringLiteral("The footnote text was not saved to\r\n") + path, mb::OkOnly | mb::Exclamation);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::AppendToFootnote() {
  const QString path = pickFootnoteFile(QStringLiteral("Append footnote to existing file"), QString(), false);
  if (path.isEmpty() || SayIfDocumentWindowHolds(path, this)) return;
  const bool selection = TXNewFootnote->selLength() > 0;
  const int answer = msgBox(QStringLiteral("Append ") + (selection ? QStringLiteral("selection") : QStringLiteral("text")) +
                                QStringLiteral(" to start of this file (otherwise to end) ?\r\n\r\n") + path,
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int start = TXNewFootnote->selStart(), length = TXNewFootnote->selLength();
  if (!selection) TXNewFootnote->selectAll();
  const QByteArray rtf = TXNewFootnote->rtfSelText();
  QString why;
  const bool ok = AppendFootnoteToFile(path, rtf, answer == mb::Yes, this, &why);
  TXNewFootnote->setSelStart(start);
  TXNewFootnote->setSelLength(length);
  QApplication::restoreOverrideCursor();
  if (!ok)
    msgBox(QStringLiteral("The footnote was not added to\r\n") + path + QStringLiteral("\r\n\r\n") +
               (why.isEmpty() ? QStringLiteral("The file could not be read or written; it is unchanged.")
                              : why + QStringLiteral(" The file is unchanged.")),
           mb::OkOnly | mb::Exclamation);
}

void frmFootnoteManage::keepOnClosing() {
  if (kept_) return;
  kept_ = true;
  closing();
}

bool frmFootnoteManage::eventFilter(QObject *watched, QEvent *event) {
  // Escape on the stop button stops the listing, not the window.
  if (watched == cmdStopOp && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    StopFlag = true;
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmFootnoteManage::closeEvent(QCloseEvent *event) {
  keepOnClosing();
  QDialog::closeEvent(event);
}

void frmFootnoteManage::done(int result) {
  keepOnClosing();
  QDialog::done(result);
}

}  // namespace vh
