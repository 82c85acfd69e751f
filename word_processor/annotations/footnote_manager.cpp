#include "word_processor/annotations/footnote_manager.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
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

#include "common/core/control_helpers.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/core/host.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/core/text_receivers.h"
#include "common/text_windows/storage_area_text.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {

namespace {
// The caller code under which the shared insertion windows write into the
// new-footnote box.
constexpr int kNewFootnoteCallerCode = -11, kAllFootnotesViewerMode = -13;
}  // namespace

QString footnoteSeparator() { return QStringLiteral("+-").repeated(32) + QLatin1Char('+'); }

bool AppendFootnoteToFile(const QString &path, const QByteArray &footnoteRtf, bool atStart, QWidget *owner) {
  TextControl work(owner);
  const int format = TextFormatFromExtension(path);
  SetLoadSaveAttributes(&work, format);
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
  SetLoadSaveAttributes(&work, format);
  return work.save(path, format);
}

frmFootnoteManage::frmFootnoteManage(TextControl *document, QWidget *parent) : QDialog(parent), doc_(document) {
  setObjectName(QStringLiteral("frmFootnoteManage"));
  AnnotationValues &v = annotationValues();
  SetDialogStatus(0);
  v.FootnoteAction = 0;
  v.FootnoteNumber = 0;
  v.NewFootnoteRtf.clear();
  StopFlag = false;
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  windowMenuCommand(this, file, "mnuInsertFootnote", QStringLiteral("&Insert footnote"), QStringLiteral("F12"), [this] { InsertFootnote(); });
  windowMenuCommand(this, file, "mnuOpen", QStringLiteral("&Open footnote"), QStringLiteral("Ctrl+O"), [this] { OpenFootnote(); });
  windowMenuCommand(this, file, "mnuSave", QStringLiteral("&Save to disk"), QStringLiteral("Ctrl+S"), [this] { SaveFootnote(); });
  windowMenuCommand(this, file, "mnuAppend", QStringLiteral("&Append to footnote"), QStringLiteral("Ctrl+F8"), [this] { AppendToFootnote(); });
  windowMenuCommand(this, file, "mnuGoto", QStringLiteral("&Goto footnote"), QStringLiteral("F8"), [this] { GotoFootnote(); });
  windowMenuCommand(this, file, "mnuListAll", QStringLiteral("&List all footnotes"), QStringLiteral("F9"), [this] { ListAllFootnotes(); });
  windowMenuCommand(this, file, "mnuRecover", QStringLiteral("R&ecover previous footnote"), QStringLiteral("Ctrl+E"),
          [this] { RecoverPreviousFootnote(); });
  windowMenuCommand(this, file, "mnuSetFontZoom", QStringLiteral("Set font + &zoom"), QString(), [this] { SetFontAndZoom(); });
  windowMenuCommand(this, file, "mnuExit", QStringLiteral("E&xit this level"), QStringLiteral("Ctrl+Q"), [this] {
    SetDialogStatus(0);
    close();
  });
  // The editing aids of the two boxes are not built.
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  for (const char *caption : {"&Find string", "&Replace strings", "F&ont    ( Ctrl-1 )", "Select &all", "&Copy", "C&ut",
                              "&Paste", "Enter &date", "&Word list",
                              "ASCII s&ymbols", "U&nicode", "&Paragraph    ( Ctrl-4 )",
                              "&Numbering", "&Bold    ( Ctrl-Shift-B )", "&Italic    ( Ctrl-Shift-I )",
                              "&Underline    ( Ctrl-Shift-U )", "&Strikethru    ( Ctrl-Shift-X )",
                              "&Clear formatting    ( Ctrl-0 )", "&Directory lister", "&Browser", "&Explorer",
                              "&Small Explorer", "Text &editor", "&Desktop    ( Ctrl-Alt-D )"})
    connect(edit->addAction(QLatin1String(caption)), &QAction::triggered, this, [] { ShowOptionUnavailable(); });
  windowMenuCommand(this, edit, "mnuSmallStrings", QStringLiteral("&Small strings    ( Ctrl-9 )"), QString(),
                    [this] { ShowSmallStrings(); });
  // The storage area takes the new footnote's selection and inserts back
  // into it; the clipboard viewer retrieves into the box last typed in.
  windowMenuCommand(this, edit, "mnuCumulative", QStringLiteral("Cumulative c&lip"), QString(), [this] {
    showStorageAreaFor(kNewFootnoteCallerCode, *TXNewFootnote);
    TXNewFootnote->setFocus();
  });
  windowMenuCommand(this, edit, "mnuViewAndPaste", QStringLiteral("&View and paste    ( Ctrl-Alt-V )"), QString(),
                    [this] { ViewAndPaste(); });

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
  cmdInsertFootnote = button("cmdInsertFootnote", QStringLiteral("Insert"), QStringLiteral("Insert footnote  (F12)"), [this] { InsertFootnote(); });
  cmdOpen = button("cmdOpen", QStringLiteral("Open"), QStringLiteral("Open footnote from disk"), [this] { OpenFootnote(); });
  cmdSaveAs = button("cmdSaveAs", QStringLiteral("Save"), QStringLiteral("Save footnote to disk"), [this] { SaveFootnote(); });
  cmdAppend = button("cmdAppend", QStringLiteral("Append"), QStringLiteral("Append footnote to existing file"), [this] { AppendToFootnote(); });
  cmdGoto = button("cmdGoto", QStringLiteral("Goto"), QStringLiteral("Goto footnote  (F8)"), [this] { GotoFootnote(); });
  cmdListAll = button("cmdListAll", QStringLiteral("List all"), QStringLiteral("List all footnotes in text  (F9)"), [this] { ListAllFootnotes(); });
  cmdExit = button("cmdExit", QStringLiteral("Exit"), QStringLiteral("Close window"), [this] {
    SetDialogStatus(0);
    close();
  });
  cmdStopOp = button("cmdStopOp", QStringLiteral("Stop"), QStringLiteral("Cancel \"List all footnotes\""), [this] { StopFlag = true; });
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
  upperLayout->addWidget(TXNewFootnote, 1);
  auto *lower = new QWidget(split);
  auto *lowerLayout = new QHBoxLayout(lower);
  List1 = new QListWidget(lower);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setMaximumWidth(120);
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
  AttachSmartQuotes(TXNewFootnote);
  AttachSmartQuotes(TXAllFootnotes);
  // The shared insertion windows write into the new-footnote box while the
  // manager is open.
  G().InsertCallerCode = kNewFootnoteCallerCode;
  SetSmallStringsTarget(kNewFootnoteCallerCode, [this](const QString &fontName, const QString &text) {
    if (!fontName.isEmpty()) TXNewFootnote->setFontName(fontName);
    TXNewFootnote->setSelText(text);
  });
  connect(TXNewFootnote, &TextControl::KeyDown, this, [this](int &key, int &shift) {
    if (key == '9' && shift == shift::Ctrl) {
      key = 0;
      ShowSmallStrings();
    }
  });
  registerTextReceiver(kNewFootnoteCallerCode, [this] { return TextReceiver{TXNewFootnote, {}}; });
  registerTextReceiver(kAllFootnotesViewerMode, [this] { return TextReceiver{TXAllFootnotes, {}}; });
  for (TextControl *box : {TXNewFootnote, TXAllFootnotes}) {
    connect(box, &TextControl::KeyDown, this, [this, box](int &key, int &shift) {
      if (key == 'V' && shift == (shift::Ctrl | shift::Alt)) {
        key = 0;
        lastBox_ = box;
        ViewAndPaste();
      }
    });
    box->editor()->installEventFilter(this);
  }

  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    if (Loading || !doc_) return;
    annotationValues().FootnoteNumber = List1->row(item) + 1;
    if (doc_->footnoteGoto(annotationValues().FootnoteNumber)) ScrollToCharPosition(doc_, doc_->selStart(), 1);
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { GotoFootnote(); });

  FillFootnoteList();
  const ScribeSettings &s = G().settings;
  const int width = int(s.number(line::FootnoteWidth)), height = int(s.number(line::FootnoteHeight));
  resize(width >= 10600 ? width / 15 : 10600 / 15, height >= 6000 ? height / 15 : 6000 / 15);
  if (s.number(line::FootnoteLeft) > 0 || s.number(line::FootnoteTop) > 0)
    move(int(s.number(line::FootnoteLeft)) / 15, int(s.number(line::FootnoteTop)) / 15);
  setMinimumSize(10600 / 15, 6000 / 15);
  ApplyWindowStyle(this);
}

frmFootnoteManage::~frmFootnoteManage() {
  SetSmallStringsTarget(kNewFootnoteCallerCode, {});
  unregisterTextReceiver(kNewFootnoteCallerCode);
  unregisterTextReceiver(kAllFootnotesViewerMode);
}

void frmFootnoteManage::ViewAndPaste() {
  const bool all = lastBox_ == TXAllFootnotes;
  showClipboardViewerFor(0, all ? kAllFootnotesViewerMode : kNewFootnoteCallerCode);
  (all ? TXAllFootnotes : TXNewFootnote)->setFocus();
}

void frmFootnoteManage::ShowSmallStrings() {
  G().InsertCallerCode = kNewFootnoteCallerCode;
  frmSmallStrings::showModal(this);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::showModal(TextControl *document, QWidget *parent) {
  frmFootnoteManage w(document, parent);
  w.Form_Activate();
  runModal(w);
  w.keepOnClosing();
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

void frmFootnoteManage::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (splitterPlaced_) return;
  splitterPlaced_ = true;
  if (QLayout *l = layout()) l->activate();
  // A bar saved too near the top or the bottom starts in the middle.
  int top = int(G().settings.number(line::FootnoteSplitterTop));
  if (top < 40 || top > height() - 80) top = height() / 2;
  setSplitterBarTop(top);
}

void frmFootnoteManage::FillFootnoteList() {
  List1->clear();
  if (!doc_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int n = doc_->footnoteNext(0); n; n = doc_->footnoteNext(n)) List1->addItem(QStringLiteral("  ") + QString::number(n));
  QApplication::restoreOverrideCursor();
  if (List1->count() > 0) List1->setCurrentRow(0);
}

void frmFootnoteManage::Form_Activate() {
  if (!Loading) return;
  const ScribeSettings &s = G().settings;
  if (s.number(line::FootnoteBoxZoom) >= 10) TXNewFootnote->setZoomFactor(int(s.number(line::FootnoteBoxZoom)));
  if (!s.text(line::FootnoteBoxFontName).isEmpty()) TXNewFootnote->setFontName(s.text(line::FootnoteBoxFontName));
  if (s.real(line::FootnoteBoxFontSize) > 0) TXNewFootnote->setFontSize(s.real(line::FootnoteBoxFontSize));
  TXNewFootnote->setFocus();
  TXNewFootnote->setDataChanged(false);
  QString name;
  if (DocumentWindowBase *w = ActiveDocument()) name = w->caption().mid(w->caption().lastIndexOf(QLatin1Char('/')) + 1);
  setWindowTitle(QString::number(List1->count()) + QStringLiteral(" footnote(s) in:  ") + name);
  Loading = false;
}

void frmFootnoteManage::InsertFootnote() {
  // The box's rich text goes straight to the document window; the
  // clipboard is not touched.
  TXNewFootnote->setSelStart(0);
  TXNewFootnote->setSelLength(0);
  annotationValues().NewFootnoteRtf = TXNewFootnote->rtfSelText();
  annotationValues().FootnoteAction = 1;
  SetDialogStatus(1);
  close();
}

void frmFootnoteManage::GotoFootnote() {
  annotationValues().FootnoteNumber = List1->currentRow() + 1;
  annotationValues().FootnoteAction = 2;
  SetDialogStatus(1);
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
  const int caret = doc_->selStart();
  TXAllFootnotes->setText(QString());
  // Each footnote is read where it stands; the document is not reloaded.
  for (int n = doc_->footnoteNext(0); n; n = doc_->footnoteNext(n)) {
    QApplication::processEvents();
    if (StopFlag) break;
    TXAllFootnotes->setSelStart(TXAllFootnotes->textLength());
    TXAllFootnotes->setSelText(QStringLiteral("\r\n") + QString::number(n) + QLatin1Char(' ') + doc_->footnoteText(n) +
                               QLatin1Char('\n'));
  }
  doc_->setSelStart(std::min(caret, doc_->textLength()));
  TXAllFootnotes->setSelStart(0);
  TXAllFootnotes->setSelLength(0);
  QApplication::restoreOverrideCursor();
  if (StopFlag) InformOperationCancelled();
  StopFlag = false;
  cmdStopOp->hide();
}

void frmFootnoteManage::RecoverPreviousFootnote() {
  const QByteArray &previous = annotationValues().PreviousFootnoteRtf;
  if (!previous.isEmpty()) TXNewFootnote->setRtfSelText(previous);
}

void frmFootnoteManage::SetFontAndZoom() {
  const QString question = QStringLiteral("Set these values to default?\r\n\r\nFont name:  ") + TXNewFootnote->fontName() +
                           QStringLiteral("\r\nFont size:  ") + QString::number(TXNewFootnote->fontSize()) +
                           QStringLiteral("\r\nZoom:  ") + QString::number(TXNewFootnote->zoomFactor()) + QStringLiteral(" %");
  if (msgBox(question, mb::YesNo | mb::Question) != mb::Yes) return;
  ScribeSettings &s = G().settings;
  s.set(line::FootnoteBoxZoom, TXNewFootnote->zoomFactor());
  s.set(line::FootnoteBoxFontName, TXNewFootnote->fontName());
  s.set(line::FootnoteBoxFontSize, TXNewFootnote->fontSize());
}

QString frmFootnoteManage::pickFile(const QString &title, const QString &proposed, bool save) {
  Host &h = Host::current();
  const QString folder = QDir::currentPath();
  h.FileDialogMode = 0;
  h.FileDialogSaveMode = save ? 1 : 0;
  h.FileDialogPattern = QStringLiteral("*.rtf;*.doc;*.docx");
  h.setValue(QStringLiteral("FileDialogTitle"), title);
  h.setValue(QStringLiteral("FileDialogSaveName"), proposed);
  h.ChosenFile.clear();
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  QString chosen;
  if (h.DialogResult != 0) chosen = h.ChosenFile.isEmpty() ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
  QDir::setCurrent(folder);
  return chosen;
}

void frmFootnoteManage::OpenFootnote() {
  const QString path = pickFile(QStringLiteral("Open footnote text"), QString(), false);
  if (path.isEmpty()) return;
  const int format = TextFormatFromExtension(path);
  SetLoadSaveAttributes(TXNewFootnote, format);
  TXNewFootnote->load(path, format);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::SaveFootnote() {
  const QString path = pickFile(QStringLiteral("Save footnote text"), QStringLiteral("My_Footnote.rtf"), true);
  if (path.isEmpty()) return;
  const int format = TextFormatFromExtension(path);
  SetLoadSaveAttributes(TXNewFootnote, format);
  TXNewFootnote->save(path, format);
  TXNewFootnote->setFocus();
}

void frmFootnoteManage::AppendToFootnote() {
  const QString path = pickFile(QStringLiteral("Append footnote to existing file"), QString(), false);
  if (path.isEmpty()) return;
  const bool selection = TXNewFootnote->selLength() > 0;
  const int answer = msgBox(QStringLiteral("Append ") + (selection ? QStringLiteral("selection") : QStringLiteral("text")) +
                                QStringLiteral(" to start of this file (otherwise to end) ?\r\n\r\n") + path,
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int start = TXNewFootnote->selStart(), length = TXNewFootnote->selLength();
  if (!selection) TXNewFootnote->selectAll();
  const QByteArray rtf = TXNewFootnote->rtfSelText();
  const bool ok = AppendFootnoteToFile(path, rtf, answer == mb::Yes, this);
  TXNewFootnote->setSelStart(start);
  TXNewFootnote->setSelLength(length);
  QApplication::restoreOverrideCursor();
  if (!ok)
    msgBox(QStringLiteral("The footnote was not added to\r\n") + path + QStringLiteral("\r\n\r\nThe file could not be read or written; it is unchanged."),
           mb::OkOnly | mb::Exclamation);
}

void frmFootnoteManage::keepOnClosing() {
  if (kept_) return;
  kept_ = true;
  // The boxes are going: the shared insertion windows write into the
  // active text again.
  G().InsertCallerCode = 0;
  SetSmallStringsTarget(kNewFootnoteCallerCode, {});
  TXNewFootnote->setSelStart(0);
  TXNewFootnote->setSelLength(0);
  annotationValues().PreviousFootnoteRtf = TXNewFootnote->textLength() > 0 ? TXNewFootnote->rtfSelText() : QByteArray();
  ScribeSettings &s = G().settings;
  s.set(line::FootnoteTop, y() * 15);
  s.set(line::FootnoteLeft, x() * 15);
  s.set(line::FootnoteWidth, width() * 15);
  s.set(line::FootnoteHeight, height() * 15);
  if (splitterPlaced_) s.set(line::FootnoteSplitterTop, splitterBarTop());
}

bool frmFootnoteManage::eventFilter(QObject *watched, QEvent *event) {
  // Escape on the stop button stops the listing, not the window.
  if (watched == cmdStopOp && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    StopFlag = true;
    return true;
  }
  if (event->type() == QEvent::FocusIn) {
    if (watched == TXNewFootnote->editor()) lastBox_ = TXNewFootnote;
    if (watched == TXAllFootnotes->editor()) lastBox_ = TXAllFootnotes;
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

}  // namespace vh::scribe
