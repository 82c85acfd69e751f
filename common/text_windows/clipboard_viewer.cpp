#include "common/text_windows/clipboard_viewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/custom_clipboard.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/text_receivers.h"

namespace vh {

namespace {
const char *const kViewerCaptions[] = {"> full RTF <", "> basic RTF <", "> plain text <"};
const char *const kViewerRows[] = {"Retrieve", "Text style", "Cumulative", "Viewer",
                                   "Save to disk", "Explorer", "Desktop", "Exit"};
}  // namespace

ClipboardTextViews clipboardTextViews(const QMimeData *data) {
  ClipboardTextViews v;
  if (!data) return v;
  v.rtf = rtfOf(*data);
  // Rich text our reader cannot take is shown through the other formats.
  if (!v.rtf.isEmpty() && !rtf::looksLikeRtf(v.rtf)) v.rtf.clear();
  if (v.rtf.isEmpty() && data->hasHtml()) v.html = data->html();
  if (data->hasText() && clipboardKinds(data).text) v.plain = data->text();
  return v;
}

QString noClipboardTextNotice() {
  return kCrLf + QStringLiteral("( Windows clipboard does not contain text )") + kCrLf;
}

std::optional<int> clipboardReceiverCode(int hostMode, int request, bool fieldEditorOpen, int miniTextTarget,
                                         int callerCode) {
  switch (hostMode) {
    case 81: return 81;
    case -8: return -8;
    case -9: return 63;
    case -12: return -12;
    case -11: return -11;
    case -13: return -13;
    default: break;
  }
  if (request == 42) return 42;
  if (fieldEditorOpen) return kFieldEditorReceiver;
  if (miniTextTarget >= 1 && miniTextTarget <= 12) return kMiniTextReceiverBase + miniTextTarget;
  static const int kCallers[] = {49, 43, 46, 45, 51, 78, 50, 1, 79, 56, 0};
  for (int code : kCallers)
    if (callerCode == code) return code;
  return std::nullopt;
}

ClipboardViewerWindow::ClipboardViewerWindow(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmViewAndPaste"));
  setWindowTitle(QStringLiteral("Contents of Windows clipboard  (use [Shift-]Tab to select item in toolbar on left)"));
  Host &host = Host::current();
  request_ = host.DialogResult;

  menuBar = new QMenuBar(this);
  auto item = [this](QMenu *menu, const QString &caption, const QString &key, auto slot) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File >>"));
  item(file, QStringLiteral("&Save contents to disk"), QStringLiteral("Ctrl+S"), [this] { SaveContents(); });
  item(file, QStringLiteral("&Scratchpad"), QStringLiteral("Ctrl+J"), [] { RunSuiteProgram(QStringLiteral("VH_Workbench")); });
  item(file, QStringLiteral("&Your program"), QStringLiteral("F9"), [] { Host::current().showYourProgram(); });
  item(file, QStringLiteral("&File Scanner"), QStringLiteral("Ctrl+F9"),
       [] { Host::current().runSmallExplorer(Host::current().activeDocumentFolder()); });
  item(file, QStringLiteral("E&xplorer"), QStringLiteral("Ctrl+Shift+F9"),
       [this] { ExploreFolder(Host::current().activeDocumentFolder(), this); });
  item(file, QStringLiteral("&Browser"), QStringLiteral("Ctrl+B"),
       [] { RunSuiteProgram(Host::current().keptValue(QStringLiteral("BrowserProgram")).toString()); });
  item(file, QStringLiteral("&Desktop"), QStringLiteral("Ctrl+D"), [] { ToggleDesktop(); });
  item(file, QStringLiteral("E&xit"), QString(), [this] { close(); });
  auto bar = [this](const QString &caption, auto slot) { connect(menuBar->addAction(caption), &QAction::triggered, this, slot); };
  bar(QStringLiteral("Clipboard &viewer"), [] { RunSuiteProgram(QStringLiteral("VH_Snipwatch")); });
  bar(QStringLiteral("&Cumulative clipboard"), [this] { CumulativeClipboard(); });
  bar(QStringLiteral("&Text styles"), [this] { TextStyles(); });
  bar(QStringLiteral("&Retrieve"), [this] { Retrieve(); });

  iGridListBar = new QTableWidget(8, 1, this);
  iGridListBar->setObjectName(QStringLiteral("iGridListBar"));
  iGridListBar->horizontalHeader()->hide();
  iGridListBar->verticalHeader()->hide();
  iGridListBar->setShowGrid(false);
  iGridListBar->setColumnWidth(0, 120);
  iGridListBar->setFixedWidth(124);
  iGridListBar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  iGridListBar->setSelectionMode(QAbstractItemView::SingleSelection);
  const QStyle::StandardPixmap icons[] = {QStyle::SP_DialogApplyButton, QStyle::SP_FileDialogDetailedView,
                                          QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogInfoView,
                                          QStyle::SP_DialogSaveButton, QStyle::SP_DirOpenIcon,
                                          QStyle::SP_DesktopIcon, QStyle::SP_DialogCloseButton};
  for (int r = 0; r < 8; ++r) {
    auto *cell = new QTableWidgetItem(style()->standardIcon(icons[r]), QString::fromLatin1(kViewerRows[r]));
    cell->setTextAlignment(Qt::AlignCenter);
    iGridListBar->setItem(r, 0, cell);
    iGridListBar->setRowHeight(r, 60);
  }
  iGridListBar->setCurrentCell(0, 0);
  iGridListBar->installEventFilter(this);
  connect(iGridListBar, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (!firstActivationPending_) RunRow(row + 1);
  });

  frame = new QGroupBox(this);
  lblLeftMargin = new QLabel(frame);
  lblLeftMargin->setFixedWidth(8);
  lblLeftMargin->setAutoFillBackground(true);
  TXTextControl1 = new TextControl(frame);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  RichTextBox1 = new QTextEdit(frame);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  Text1 = new QPlainTextEdit(frame);
  Text1->setObjectName(QStringLiteral("Text1"));
  auto *views = new QStackedLayout;
  views->addWidget(TXTextControl1);
  views->addWidget(RichTextBox1);
  views->addWidget(Text1);
  auto *frameLayout = new QHBoxLayout(frame);
  frameLayout->setSpacing(0);
  frameLayout->addWidget(lblLeftMargin);
  frameLayout->addLayout(views, 1);
  for (QWidget *w : {static_cast<QWidget *>(TXTextControl1->editor()), static_cast<QWidget *>(RichTextBox1),
                     static_cast<QWidget *>(Text1)})
    w->installEventFilter(this);

  auto *body = new QHBoxLayout;
  body->setContentsMargins(8, 8, 8, 8);
  body->addWidget(iGridListBar);
  body->addWidget(frame, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(body, 1);

  setMinimumSize(twipsToPixels(5856), twipsToPixels(4000));
  const TwipsRect place = keptWindowPlacement(QStringLiteral("ViewerPlace"));
  if (place.width > 0 && place.height > 0)
    restoreWindowPlacement(this, place, host.mainWindow());
  else
    resize(820, 560);
  mode_ = host.keptValue(QStringLiteral("ViewerMode"), 0).toInt();
  if (mode_ < 0 || mode_ > 2) mode_ = 0;
}

void ClipboardViewerWindow::showModal(QWidget *parent) {
  ClipboardViewerWindow w(parent);
  runModal(w);
  if (!w.closed_) w.done(QDialog::Rejected);
}

void ClipboardViewerWindow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivationPending_) QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

void ClipboardViewerWindow::FirstActivation() {
  if (!firstActivationPending_) return;
  const ClipboardTextViews v = clipboardTextViews(QApplication::clipboard()->mimeData());
  hadText_ = v.hasText();
  if (!v.rtf.isEmpty()) {
    TXTextControl1->setRtfSelText(v.rtf);
    rtf::read(v.rtf, RichTextBox1->document());
  } else if (!v.html.isEmpty()) {
    TXTextControl1->editor()->setHtml(v.html);
    RichTextBox1->setHtml(v.html);
  } else if (!v.plain.isEmpty()) {
    TXTextControl1->setText(v.plain);
    RichTextBox1->setPlainText(v.plain);
  }
  Text1->setPlainText(v.plain);
  if (TXTextControl1->text().isEmpty()) {
    hadText_ = false;
    TXTextControl1->setText(noClipboardTextNotice());
    RichTextBox1->setPlainText(noClipboardTextNotice());
    Text1->setPlainText(noClipboardTextNotice());
  }
  TXTextControl1->setSelStart(0);
  RichTextBox1->moveCursor(QTextCursor::Start);
  Text1->moveCursor(QTextCursor::Start);
  showView();
  iGridListBar->setFocus();
  focusFlag_ = false;
  Host::current().DialogResult = 0;
  firstActivationPending_ = false;
}

QWidget *ClipboardViewerWindow::shownView() const {
  if (mode_ == 1) return RichTextBox1;
  if (mode_ == 2) return Text1;
  return TXTextControl1;
}

void ClipboardViewerWindow::showView() {
  for (QWidget *w : {static_cast<QWidget *>(TXTextControl1), static_cast<QWidget *>(RichTextBox1),
                     static_cast<QWidget *>(Text1)})
    w->setVisible(w == shownView());
  QPalette p = lblLeftMargin->palette();
  p.setColor(QPalette::Window, shownView()->palette().color(QPalette::Base));
  lblLeftMargin->setPalette(p);
  frame->setTitle(QString::fromLatin1(kViewerCaptions[mode_]));
}

void ClipboardViewerWindow::TextStyles() {
  mode_ = (mode_ + 1) % 3;
  Host::current().keepValue(QStringLiteral("ViewerMode"), mode_);
  showView();
}

void ClipboardViewerWindow::ToggleFocus() {
  if (!focusFlag_) {
    shownView()->setFocus();
    focusFlag_ = true;
  } else {
    iGridListBar->selectRow(iGridListBar->currentRow());
    if (iGridListBar->isVisible()) iGridListBar->setFocus();
    focusFlag_ = false;
  }
}

void ClipboardViewerWindow::CumulativeClipboard() {
  Host &host = Host::current();
  if (mode_ == 0) {
    TXTextControl1->selectAll();
    host.setValue(QStringLiteral("ClipDepositText"), QString::fromUtf8(TXTextControl1->rtfSelText()));
    host.setValue(QStringLiteral("ClipDepositKind"), 2);
  } else if (mode_ == 1) {
    host.setValue(QStringLiteral("ClipDepositText"), QString::fromUtf8(rtf::write(*RichTextBox1->document())));
    host.setValue(QStringLiteral("ClipDepositKind"), 1);
  } else {
    host.setValue(QStringLiteral("ClipDepositText"), Text1->toPlainText());
    host.setValue(QStringLiteral("ClipDepositKind"), 0);
  }
  host.setValue(QStringLiteral("ClipInsertTarget"), -1);
  const QVariant caller = host.value(QStringLiteral("CallerCode"));
  host.showStorageArea();
  host.setValue(QStringLiteral("CallerCode"), caller);
}

void ClipboardViewerWindow::SaveContents() {
  const std::optional<QString> chosen =
      pickTextWindowFile({true, QStringLiteral("*.*"), QStringLiteral("Save clipboard contents to file"), QString(), QString()});
  if (!chosen) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int format = TextFormatFromExtension(*chosen, 0);
  if (format == textformat::NotText) format = textformat::Rtf;
  QElapsedTimer since;
  since.start();
  if (saveTextWithPage(*TXTextControl1, *chosen, format)) holdSaveNotice(since);
  QApplication::restoreOverrideCursor();
}

void ClipboardViewerWindow::Retrieve() {
  Host &host = Host::current();
  const int hostMode = host.value(QStringLiteral("ViewerHostMode"), 0).toInt();
  const int caller = host.value(QStringLiteral("CallerCode"), 0).toInt();
  if (hostMode == 73 || caller == -8) {
    host.DialogResult = 1;
    close();
    return;
  }
  if (request_ == 99) return;
  if (!hadText_) {
    // The notice in the views is not the clipboard's text.
    msgBox(QStringLiteral("The Windows clipboard does not contain text: nothing was pasted."),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  QByteArray rtfText;
  QString plain;
  if (mode_ == 0) {
    rtfText = TXTextControl1->rtfSelText();
    plain = TXTextControl1->selLength() > 0 ? TXTextControl1->selText() : TXTextControl1->text();
  } else if (mode_ == 1) {
    rtfText = RichTextBox1->textCursor().hasSelection() ? rtf::writeFragment(RichTextBox1->textCursor().selection())
                                                          : rtf::write(*RichTextBox1->document());
    plain = RichTextBox1->toPlainText();
  } else {
    plain = Text1->toPlainText();
  }
  const std::optional<int> code =
      clipboardReceiverCode(hostMode, request_, host.value(QStringLiteral("FieldEditorOpen"), 0).toInt() == 1,
                            host.value(QStringLiteral("MiniTextTarget"), 0).toInt(), caller);
  const bool pasted = code && insertIntoReceiver(*code, rtfText, plain);
  host.DialogResult = pasted ? 1 : 0;
  close();
}

void ClipboardViewerWindow::RunRow(int row) {
  const int before = iGridListBar->currentRow();
  switch (row) {
    case 1: Retrieve(); return;
    case 2: TextStyles(); break;
    case 3: CumulativeClipboard(); break;
    case 4: RunSuiteProgram(QStringLiteral("VH_Snipwatch")); break;
    case 5: SaveContents(); break;
    case 6: ExploreFolder(Host::current().activeDocumentFolder(), this); break;
    case 7: ToggleDesktop(); break;
    case 8: close(); return;
    default: return;
  }
  iGridListBar->setFocus();
  iGridListBar->setCurrentCell(before < 0 ? row - 1 : before, 0);
}

bool ClipboardViewerWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  if ((key->key() == Qt::Key_S && mods == (Qt::ControlModifier | Qt::AltModifier)) ||
      (key->key() == Qt::Key_X && mods == Qt::AltModifier)) {
    ToggleFocus();
    return true;
  }
  if (key->key() == Qt::Key_Escape) {
    // Only the full view and the grid close on Esc; the other views keep
    // the key from the dialog, which would close too.
    if (watched == TXTextControl1->editor() || watched == iGridListBar) close();
    return true;
  }
  if (watched == iGridListBar && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                                  key->key() == Qt::Key_Enter)) {
    if (!firstActivationPending_) RunRow(iGridListBar->currentRow() + 1);
    return true;
  }
  if (watched == TXTextControl1->editor() && key->key() == Qt::Key_A && mods == Qt::ControlModifier) {
    TXTextControl1->selectAll();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ClipboardViewerWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    keepWindowPlacement(this, QStringLiteral("ViewerPlace"));
  }
  QDialog::done(result);
}

}  // namespace vh
