#include "common/text_windows/clipboard_viewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QRegularExpression>
#include <QPushButton>
#include <QStyle>
#include <QShowEvent>
#include <QStackedLayout>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/command_grid.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/custom_clipboard.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/text_receivers.h"

namespace vh {

namespace {
// The side grid's grey, &H9D9493.
constexpr long kViewerBarColour = 0x9D9493;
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
  if (data->hasHtml()) v.html = data->html();
  if (data->hasText() && clipboardKinds(data).text) v.plain = data->text();
  return v;
}

namespace {
// The plain view's text in the text control's form, each paragraph ended
// by CR LF: toPlainText() would make a no-break space a blank and every
// line end a lone LF, which a text control takes for a line break inside
// one paragraph.
QString plainViewText(const QPlainTextEdit &view) {
  QString text = view.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, kCrLf);
  return text;
}
}  // namespace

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
  static const int kCallers[] = {49, 43, 46, 45, 51, 78, 50, 1, 79, 56, -11, 0};
  for (int code : kCallers)
    if (callerCode == code) return code;
  return std::nullopt;
}

ViewAndPasteForm ViewAndPasteForm::textTool() {
  ViewAndPasteForm form;
  form.textToolForm = true;
  form.firstView = 2;
  form.views = {2, 0};
  form.viewLabels = {QStringLiteral("  RTF"), QString(), QStringLiteral("  text")};
  form.noTextNotice = noClipboardTextNotice();
  form.savesRtfByNameOnly = true;
  form.retrieveOverSelection = true;
  form.placeRole = QStringLiteral("ViewerPlace");
  return form;
}

ViewAndPasteForm ViewAndPasteForm::fileManager(const QString &placeRole) {
  ViewAndPasteForm form;
  form.textToolForm = true;
  form.firstView = 0;
  form.views = {0, 1, 2};
  form.viewLabels = {QStringLiteral(" full RTF"), QStringLiteral(" basic RTF"), QStringLiteral(" plain text")};
  form.noTextNotice = noClipboardTextNotice();
  form.placeRole = placeRole;
  form.focusOnToggle = true;
  form.askSaveName = [] {
    return pickTextWindowFile({true, QStringLiteral("*.*"), QStringLiteral("Save clipboard contents to file"),
                               QString(), QString()});
  };
  return form;
}

ViewAndPasteForm ViewAndPasteForm::clipboardViewer(const QString &placeRole,
                                                   std::function<void(QWidget *)> showAllTypes) {
  ViewAndPasteForm form;
  form.firstView = 0;
  form.noTextNotice = kCrLf + QStringLiteral("Windows clipboard contains %1") + kCrLf + kCrLf +
                      QStringLiteral("Click on \"All types\" above to view.") + kCrLf;
  form.saveAndAllTypes = true;
  form.showAllTypes = std::move(showAllTypes);
  form.placeRole = placeRole;
  // Picture buttons, the view's name in white, and the plain view in a
  // reading face on the window's grey.
  form.decorate = [](QWidget *window) {
    auto *w = static_cast<ClipboardViewerWindow *>(window);
    const std::pair<QPushButton *, QStyle::StandardPixmap> pictures[] = {
        {w->cmdExit, QStyle::SP_DialogCloseButton},           {w->cmdSaveContents, QStyle::SP_DialogSaveButton},
        {w->cmdBasicRTF, QStyle::SP_BrowserReload},           {w->cmdAllTypes, QStyle::SP_FileDialogDetailedView},
        {w->cmdRetrieve, QStyle::SP_DialogApplyButton}};
    for (const auto &[button, picture] : pictures) {
      if (!button) continue;
      button->setIcon(w->style()->standardIcon(picture));
      button->setText(QString());
    }
    w->Label1->setAlignment(Qt::AlignCenter);
    w->Label1->setAutoFillBackground(true);
    QPalette label = w->Label1->palette();
    label.setColor(QPalette::Window, Qt::white);
    label.setColor(QPalette::WindowText, Qt::black);
    w->Label1->setPalette(label);
    QFont name(QStringLiteral("Arial"));
    name.setPointSizeF(9.75);
    w->Label1->setFont(name);
    QFont reading(QStringLiteral("Cambria"));
    reading.setPointSizeF(12);
    w->Text1->setFont(reading);
    QPalette plain = w->Text1->palette();
    plain.setColor(QPalette::Base, w->palette().color(QPalette::Window));
    w->Text1->setPalette(plain);
    w->Text1->setFrameShape(QFrame::NoFrame);
  };
  return form;
}

namespace {
// The suite's form in the terms of the others: the viewer fills all three
// views with the notice and takes HTML.
ViewAndPasteForm suiteForm() {
  ViewAndPasteForm form;
  form.noTextNotice = noClipboardTextNotice();
  form.takesHtml = true;
  form.placeRole = QStringLiteral("ViewerPlace");
  return form;
}
}  // namespace

ClipboardViewerWindow::ClipboardViewerWindow(QWidget *parent)
    : ClipboardViewerWindow(Kind::Suite, nullptr, suiteForm(), parent) {}

ClipboardViewerWindow::ClipboardViewerWindow(TextControl &target, ViewAndPasteForm form, QWidget *parent)
    : ClipboardViewerWindow(Kind::Buttons, &target, std::move(form), parent) {}

ClipboardViewerWindow::ClipboardViewerWindow(ViewAndPasteForm form, QWidget *parent)
    : ClipboardViewerWindow(Kind::Editable, nullptr, std::move(form), parent) {}

ClipboardViewerWindow::~ClipboardViewerWindow() = default;

ClipboardViewerWindow::ClipboardViewerWindow(Kind kind, TextControl *target, ViewAndPasteForm form, QWidget *parent)
    : QDialog(parent), kind_(kind), target_(target), form_(std::move(form)) {
  setObjectName(QStringLiteral("frmViewAndPaste"));
  switch (kind_) {
    case Kind::Suite: buildSuite(); break;
    case Kind::Buttons: buildButtons(); break;
    case Kind::Editable: buildEditable(); break;
  }
}

void ClipboardViewerWindow::buildSuite() {

  setWindowTitle(QStringLiteral("Contents of Windows clipboard  (use [Shift-]Tab to select item in toolbar on left)"));
  Host &host = Host::current();
  request_ = host.DialogResult;
  programForm_ = host.value(QStringLiteral("ClipboardViewerProgramForm"), 0).toInt() == 1;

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
  if (!programForm_)
    item(file, QStringLiteral("&File Scanner"), QStringLiteral("Ctrl+F9"),
         [] { Host::current().runSmallExplorer(Host::current().activeDocumentFolder()); });
  item(file, QStringLiteral("E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), [this] { Explore(); });
  item(file, QStringLiteral("&Browser"), QStringLiteral("Ctrl+B"),
       [] { RunUsersBrowser(); });
  item(file, QStringLiteral("&Desktop"), QStringLiteral("Ctrl+D"), [] { ToggleDesktop(); });
  item(file, QStringLiteral("E&xit"), QString(), [this] { close(); });
  auto bar = [this](const QString &caption, auto slot) { connect(menuBar->addAction(caption), &QAction::triggered, this, slot); };
  bar(QStringLiteral("Clipboard &viewer"), [] { RunSuiteProgram(QStringLiteral("VH_Snipwatch")); });
  if (!programForm_) bar(QStringLiteral("&Cumulative clipboard"), [this] { CumulativeClipboard(); });
  bar(QStringLiteral("&Text styles"), [this] { TextStyles(); });
  bar(QStringLiteral("&Retrieve"), [this] { Retrieve(); });

  const int rows = programForm_ ? 7 : 8;
  auto *grid = new CommandGrid(this);
  iGridListBar = grid;
  grid->setRowCount(rows);
  iGridListBar->setObjectName(QStringLiteral("iGridListBar"));
  iGridListBar->setColumnWidth(0, 120);
  iGridListBar->setFixedWidth(124);
  // Each command's picture above its caption; the row under the pointer
  // light with black text and the hand pointer, the others the bar's grey
  // with white text.
  grid->setIconAboveText(true);
  grid->restoreBack = QBrush(colourFromValue(kViewerBarColour));
  grid->restoreFore = QBrush(Qt::white);
  QPalette barColours = grid->palette();
  barColours.setColor(QPalette::Base, colourFromValue(kViewerBarColour));
  grid->setPalette(barColours);
  grid->setFont(fd::listBarFont(grid->font()));
  const QStyle::StandardPixmap icons[] = {QStyle::SP_DialogApplyButton, QStyle::SP_FileDialogDetailedView,
                                          QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogInfoView,
                                          QStyle::SP_DialogSaveButton, QStyle::SP_DirOpenIcon,
                                          QStyle::SP_DesktopIcon, QStyle::SP_DialogCloseButton};
  for (int r = 0; r < rows; ++r) {
    const int row = suiteRow(r + 1) - 1;
    auto *cell = new QTableWidgetItem(style()->standardIcon(icons[row]), QString::fromLatin1(kViewerRows[row]));
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setBackground(grid->restoreBack);
    cell->setForeground(grid->restoreFore);
    iGridListBar->setItem(r, 0, cell);
    iGridListBar->setRowHeight(r, 60);
  }
  iGridListBar->setCurrentCell(0, 0);
  iGridListBar->installEventFilter(this);
  grid->onRun = [this](int row) {
    if (!firstActivationPending_) RunRow(suiteRow(row));
  };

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
  ViewState = programForm_ ? 2 : host.keptValue(QStringLiteral("ViewerMode"), 0).toInt();
  if (ViewState < 0 || ViewState > 2) ViewState = 0;
}


void ClipboardViewerWindow::buildButtons() {
  setWindowTitle(form_.caption.isEmpty() ? QStringLiteral("Current contents of Windows clipboard") : form_.caption);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setMinimumSize(twipsToPixels(form_.minimumTwips.width()), twipsToPixels(form_.minimumTwips.height()));
  const bool textTool = form_.textToolForm;
  const bool saves = form_.saveAndAllTypes || textTool || form_.saveButton;
  if (textTool) {
    Host &host = Host::current();
    request_ = host.DialogResult;
    host.DialogResult = 0;
  }
  auto *bar = new QMenuBar(this);
  menuBar = bar;
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  if (textTool) {
    mnuSnipwatch = bar->addAction(QStringLiteral("Clipboard &viewer"));
    mnuCumulativeClip = bar->addAction(QStringLiteral("To cumulative &clipboard"));
  }
  if (saves) mnuSaveContents = bar->addAction(QStringLiteral("&Save contents"));
  mnuToggle = bar->addAction(QStringLiteral("&Toggle text styles"));
  if (form_.saveAndAllTypes) mnuAllTypes = bar->addAction(QStringLiteral("&All types"));
  mnuRetrieve = bar->addAction(QStringLiteral("&Retrieve"));

  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  RichTextBox1 = objectNamed(new QTextEdit(this), "RichTextBox1");
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  Label1 = objectNamed(new QLabel(this), "Label1");
  auto button = [this](QPushButton *&b, const char *name, const QString &caption, const QString &tip) {
    b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
  };
  button(cmdExit, "cmdExit", QStringLiteral("Exit"), QStringLiteral("Exit"));
  button(cmdBasicRTF, "cmdBasicRTF", QStringLiteral("Toggle text styles"), QStringLiteral("Toggle text styles"));
  button(cmdRetrieve, "cmdRetrieve", QStringLiteral("Retrieve"), QStringLiteral("Retrieve"));
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdExit);
  if (saves) {
    button(cmdSaveContents, "cmdSaveContents", QStringLiteral("Save"), QStringLiteral("Save contents to disk"));
    buttons->addWidget(cmdSaveContents);
  }
  if (textTool) {
    button(cmdSnipwatch, "cmdSnipwatch", QStringLiteral("Viewer"), QStringLiteral("Clipboard viewer"));
    button(cmdCumulativeClip, "cmdCumulativeClip", QStringLiteral("Cumulative"),
           QStringLiteral("To cumulative clipboard"));
    buttons->addWidget(cmdSnipwatch);
    buttons->addWidget(cmdCumulativeClip);
  }
  buttons->addWidget(cmdBasicRTF);
  if (form_.saveAndAllTypes) {
    button(cmdAllTypes, "cmdAllTypes", QStringLiteral("All types"),
           QStringLiteral("View all types of clipboard contents"));
    buttons->addWidget(cmdAllTypes);
  }
  buttons->addWidget(Label1, 1);
  buttons->addWidget(cmdRetrieve);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(buttons);
  for (QWidget *view : {static_cast<QWidget *>(TXTextControl1), static_cast<QWidget *>(RichTextBox1),
                        static_cast<QWidget *>(Text1)})
    layout->addWidget(view, 1);

  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdBasicRTF, &QPushButton::clicked, this, [this] { TextStyles(); });
  connect(cmdRetrieve, &QPushButton::clicked, this, [this] { Retrieve(); });
  connect(mnuExit, &QAction::triggered, cmdExit, &QPushButton::click);
  connect(mnuToggle, &QAction::triggered, cmdBasicRTF, &QPushButton::click);
  if (!form_.toggleButton) {
    cmdBasicRTF->hide();
    mnuToggle->setVisible(false);
    // The label names the view the toggle chose: with no toggle, no label.
    Label1->hide();
    buttons->insertStretch(buttons->indexOf(cmdRetrieve), 1);
  }
  if (form_.handOver) cmdRetrieve->setDefault(true);
  connect(mnuRetrieve, &QAction::triggered, cmdRetrieve, &QPushButton::click);
  if (saves) {
    connect(cmdSaveContents, &QPushButton::clicked, this, [this] { saveContents(); });
    connect(mnuSaveContents, &QAction::triggered, cmdSaveContents, &QPushButton::click);
  }
  if (textTool) {
    // The suite's clipboard viewer where the suite keeps it, as the
    // program's own menus start it: a bare name is found only by programs
    // that look for bare names among the suite's.
    connect(cmdSnipwatch, &QPushButton::clicked, this, [] { RunClipboardViewer(); });
    connect(cmdCumulativeClip, &QPushButton::clicked, this, [this] {
      CumulativeClipboard();
      accept();
    });
    connect(mnuSnipwatch, &QAction::triggered, cmdSnipwatch, &QPushButton::click);
    connect(mnuCumulativeClip, &QAction::triggered, cmdCumulativeClip, &QPushButton::click);
  }
  if (form_.saveAndAllTypes) {
    connect(cmdAllTypes, &QPushButton::clicked, this, [this] {
      if (form_.showAllTypes) form_.showAllTypes(this);
    });
    connect(mnuAllTypes, &QAction::triggered, cmdAllTypes, &QPushButton::click);
  }
  for (QPushButton *b : {cmdBasicRTF, cmdRetrieve}) b->installEventFilter(this);

  // The text tool's row of seven buttons wants a wider window.
  resize(twipsToPixels(textTool ? 10500 : 8100), twipsToPixels(5310));
  if (!form_.placeRole.isEmpty()) restoreWindowPlacement(this, form_.placeRole, parentWidget());
  ViewState = form_.firstView;
  FirstActivation();
  if (textTool) {
    // Opened to look only (the structure window, the small strings list).
    const bool viewOnly = request_ == 99 || Host::current().value(QStringLiteral("CallerCode"), 0).toInt() == 99;
    cmdRetrieve->setEnabled(!viewOnly);
    mnuRetrieve->setEnabled(!viewOnly);
  }
  if (form_.focusOnToggle) cmdBasicRTF->setFocus();
  if (form_.decorate) form_.decorate(this);
}

void ClipboardViewerWindow::buildEditable() {
  setWindowTitle(QStringLiteral("Current contents of Windows clipboard"));
  auto *layout = new QVBoxLayout(this);
  for (const QString &line : form_.intro) {
    auto *label = new QLabel(line, this);
    label->setWordWrap(true);
    layout->addWidget(label);
    if (!Label1) Label1 = label;
  }
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cmdRetrieve = objectNamed(new QPushButton(QStringLiteral("&Retrieve"), this), "cmdRetrieve");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdExit");
  cmdRetrieve->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdRetrieve);
  buttons->addWidget(cmdExit);
  layout->addWidget(Text1, 1);
  layout->addLayout(buttons);
  connect(cmdRetrieve, &QPushButton::clicked, this, [this] { Retrieve(); });
  // Text the user types or edits in can be retrieved like what was offered.
  connect(Text1, &QPlainTextEdit::textChanged, this,
          [this] { cmdRetrieve->setEnabled(!editedText().trimmed().isEmpty()); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumSize(twipsToPixels(8400), twipsToPixels(4800));
  if (!form_.placeRole.isEmpty())
    restoreWindowPlacement(this, form_.placeRole, parentWidget() ? parentWidget()->window() : nullptr);
  FillFromClipboard();
  firstActivationPending_ = false;
}

void ClipboardViewerWindow::FillFromClipboard() {
  if (kind_ != Kind::Editable) return;
  QCoreApplication::processEvents();
  const QString text = form_.editableText ? form_.editableText(QApplication::clipboard()->mimeData()) : QString();
  HoldsText = !text.isEmpty();
  Text1->setPlainText(HoldsText ? text : form_.noTextNotice);
  cmdRetrieve->setEnabled(HoldsText);
  (HoldsText ? cmdRetrieve : cmdExit)->setFocus();
}

int ClipboardViewerWindow::showFor(TextControl &target, const ViewAndPasteForm &form, QWidget *parent) {
  ClipboardViewerWindow window(target, form, parent);
  runModal(window);
  return window.DialogResult;
}

int ClipboardViewerWindow::showForReceivers(const ViewAndPasteForm &form, QWidget *parent) {
  ClipboardViewerWindow w(Kind::Buttons, nullptr, form, parent);
  runModal(w);
  if (!w.closed_) w.done(QDialog::Rejected);
  return w.DialogResult;
}

std::optional<QString> ClipboardViewerWindow::retrieveText(const ViewAndPasteForm &form, QWidget *parent) {
  ClipboardViewerWindow window(form, parent);
  runModal(window);
  if (window.DialogResult != 1) return std::nullopt;
  return window.editedText();
}

QString ClipboardViewerWindow::editedText() const {
  // The notice is no text of the clipboard's, also when the user typed
  // beside it.
  QStringList notice = form_.noTextNotice.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
  for (QString &line : notice) line = line.trimmed();
  notice.removeAll(QString());
  // The raw text, lines parted only where the box parts them: the plain
  // form turns a no-break space into a blank and a line separator into a
  // line break, so a retrieved file name would name another file.
  const QStringList lines = Text1->document()->toRawText().split(QChar::ParagraphSeparator);
  QStringList kept;
  for (const QString &line : lines)
    if (!notice.contains(line.trimmed())) kept << line;
  return kept.join(QLatin1Char('\n'));
}

void ClipboardViewerWindow::sayNoTextToPaste() {
  if (tooLargeText_ > 0) {
    msgBox(QStringLiteral("The Windows clipboard holds more text than this window shows: nothing was pasted.\r\n\r\n"
                          "The text is still on the clipboard; paste it with Ctrl+V."),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  // The notice in the views is not the clipboard's text.
  msgBox(QStringLiteral("The Windows clipboard does not contain text: nothing was pasted."),
         mb::OkOnly | mb::Information, QString(), this);
}

void ClipboardViewerWindow::showModal(QWidget *parent) {
  ClipboardViewerWindow w(parent);
  runModal(w);
  if (!w.closed_) w.done(QDialog::Rejected);
}

void ClipboardViewerWindow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (kind_ == Kind::Suite && firstActivationPending_) QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

void ClipboardViewerWindow::FirstActivation() {
  if (!firstActivationPending_) return;
  fillViews();
  TXTextControl1->setSelStart(0);
  RichTextBox1->moveCursor(QTextCursor::Start);
  Text1->moveCursor(QTextCursor::Start);
  showView();
  if (kind_ == Kind::Suite) {
    iGridListBar->setFocus();
    focusFlag_ = false;
    Host::current().DialogResult = 0;
  }
  firstActivationPending_ = false;
}

void ClipboardViewerWindow::fillViews() {
  QApplication::processEvents();
  const QMimeData *data = QApplication::clipboard()->mimeData();
  ClipboardTextViews v = clipboardTextViews(data);
  tooLargeText_ = 0;
  if (form_.largestText > 0) {
    const qsizetype held = std::max({v.plain.size(), qsizetype(v.rtf.size()), v.html.size()});
    if (held > form_.largestText) {
      tooLargeText_ = held;
      v = ClipboardTextViews{};
    }
  }
  // A rich text that reads as nothing (a \bin that swallows the rest) gives
  // way to the clipboard's plain text, so the text it holds is not lost.
  const bool richShown = !v.rtf.isEmpty() && rtf::read(v.rtf, TXTextControl1->document()).ok &&
                         (TXTextControl1->textLength() > 0 || v.plain.isEmpty());
  if (richShown) {
    QApplication::processEvents();
    rtf::read(v.rtf, RichTextBox1->document());
  } else if (!v.html.isEmpty() && form_.takesHtml) {
    TXTextControl1->document()->setHtml(v.html);
    QApplication::processEvents();
    RichTextBox1->setHtml(v.html);
  } else if (!v.plain.isEmpty()) {
    TXTextControl1->setText(v.plain);
    RichTextBox1->setPlainText(v.plain);
  }
  // The clipboard's own plain text; a rich text without one shows its text.
  Text1->setPlainText(v.plain.isEmpty() ? TXTextControl1->document()->toPlainText() : v.plain);
  HoldsText = TXTextControl1->textLength() > 0;
  if (HoldsText) return;
  const ClipboardKinds kinds = clipboardKinds(data);
  QString notice = form_.noTextNotice;
  if (tooLargeText_ > 0)
    notice = kCrLf + QStringLiteral("( Windows clipboard holds %1 characters of text, more than this window shows )")
                         .arg(QLocale(QLocale::English).toString(qlonglong(tooLargeText_))) +
             kCrLf;
  if (notice.contains(QLatin1String("%1")))
    notice = notice.arg(kinds.image      ? QStringLiteral(" an image ")
                        : kinds.fileList ? QStringLiteral(" a list of file/folder names ")
                                         : QString());
  TXTextControl1->setText(notice);
  // The suite's form names the missing text in every view; the program
  // form only in the full view.
  if (kind_ == Kind::Suite && !programForm_) {
    RichTextBox1->setPlainText(notice);
    Text1->setPlainText(notice);
  } else {
    RichTextBox1->clear();
    Text1->clear();
    // A form without the full view names the missing text in its
    // formatted view instead.
    if (!form_.views.isEmpty() && !form_.views.contains(0) && form_.views.contains(1))
      RichTextBox1->setPlainText(notice);
  }
}

QWidget *ClipboardViewerWindow::shownView() const {
  if (ViewState == 1) return RichTextBox1;
  if (ViewState == 2) return Text1;
  return TXTextControl1;
}

void ClipboardViewerWindow::showView() {
  if (kind_ == Kind::Editable) return;
  if (ViewState < 0 || ViewState > 2) ViewState = 0;
  // The views share one stack, which sizes only its current page: a view
  // merely made visible would stay a small box over the frame's caption.
  if (auto *stack = frame ? frame->findChild<QStackedLayout *>() : nullptr) stack->setCurrentWidget(shownView());
  for (QWidget *w : {static_cast<QWidget *>(TXTextControl1), static_cast<QWidget *>(RichTextBox1),
                     static_cast<QWidget *>(Text1)})
    w->setVisible(w == shownView());
  if (kind_ == Kind::Buttons) {
    static const char *const labels[] = {"full RTF", "basic RTF", "plain text"};
    Label1->setText(form_.labelPrefix + (ViewState < form_.viewLabels.size()
                                             ? form_.viewLabels[ViewState]
                                             : QString::fromLatin1(labels[ViewState])));
    return;
  }
  QPalette p = lblLeftMargin->palette();
  p.setColor(QPalette::Window, shownView()->palette().color(QPalette::Base));
  lblLeftMargin->setPalette(p);
  frame->setTitle(QString::fromLatin1(kViewerCaptions[ViewState]));
}

void ClipboardViewerWindow::TextStyles() {
  if (kind_ == Kind::Editable) return;
  if (form_.views.isEmpty()) {
    ViewState = (ViewState + 1) % 3;
  } else {
    const qsizetype at = form_.views.indexOf(ViewState);
    ViewState = form_.views[(at + 1) % form_.views.size()];
  }
  if (kind_ == Kind::Suite && !programForm_) Host::current().keepValue(QStringLiteral("ViewerMode"), ViewState);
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
  if (ViewState == 0) {
    TXTextControl1->selectAll();
    host.setValue(QStringLiteral("ClipDepositText"), QString::fromUtf8(TXTextControl1->rtfSelText()));
    host.setValue(QStringLiteral("ClipDepositKind"), 2);
  } else if (ViewState == 1) {
    host.setValue(QStringLiteral("ClipDepositText"), QString::fromUtf8(rtf::write(*RichTextBox1->document())));
    host.setValue(QStringLiteral("ClipDepositKind"), 1);
  } else {
    host.setValue(QStringLiteral("ClipDepositText"), plainViewText(*Text1));
    host.setValue(QStringLiteral("ClipDepositKind"), 0);
  }
  host.setValue(QStringLiteral("ClipInsertTarget"), -1);
  const QVariant caller = host.value(QStringLiteral("CallerCode"));
  host.showStorageArea();
  host.setValue(QStringLiteral("CallerCode"), caller);
}

bool ClipboardViewerWindow::saveContents() {
  if (kind_ == Kind::Editable) return false;
  if (!HoldsText) {
    msgBox(tooLargeText_ > 0
               ? QStringLiteral("The Windows clipboard holds more text than this window shows: nothing was saved.")
               : QStringLiteral("Windows clipboard contains no text to save."),
           mb::OkOnly + mb::Information, QString(), this);
    return false;
  }
  // The suite's form offers the suite's file choice, the others the
  // program's common dialog.
  const std::optional<QString> chosen =
      form_.askSaveName ? form_.askSaveName()
      : kind_ == Kind::Suite
          ? pickTextWindowFile({true, QStringLiteral("*.*"), QStringLiteral("Save clipboard contents to file"),
                                QString(), QString()})
          : pickTextWindowFile({true, QStringLiteral("All files (*.*)|*.*"),
                                QStringLiteral("Save clipboard contents to file"), QString(), QString(), true});
  if (!chosen) return false;
  // The file of an open text is that text's to save: the clipboard over it
  // would be written back over by the text's next save, or lost to it.
  if (SayIfDocumentWindowHolds(QFileInfo(*chosen).absoluteFilePath(), this)) return false;
  int format = TextFormatFromExtension(*chosen, 0);
  if (format == textformat::NotText) format = textformat::Rtf;
  if (form_.savesRtfByNameOnly)
    format = chosen->endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive) ? textformat::Rtf : textformat::Plain;
  // A form without the full view saves its formatted view, with what the
  // user changed in it.
  if (kind_ == Kind::Buttons && !form_.views.isEmpty() && !form_.views.contains(0) && form_.views.contains(1))
    rtf::read(rtf::write(*RichTextBox1->document()), TXTextControl1->document());
  QString reason;
  const QMetaObject::Connection told = connect(TXTextControl1, &TextControl::Error, this,
                                               [&reason](int, const QString &description) { reason = description; });
  QElapsedTimer since;
  since.start();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = saveTextWithPage(*TXTextControl1, *chosen, format);
  if (saved && (kind_ == Kind::Suite || form_.textToolForm)) holdSaveNotice(since);
  QApplication::restoreOverrideCursor();
  disconnect(told);
  if (!saved) ReportSaveDeleteFailure(*chosen, false, reason, FailureWording::ReasonSentence);
  return saved;
}

void ClipboardViewerWindow::Retrieve() {
  Host &host = Host::current();
  if (kind_ == Kind::Editable) {
    if (!cmdRetrieve->isEnabled()) return;
    DialogResult = 1;
    host.DialogResult = 1;
    QCoreApplication::processEvents();
    accept();
    return;
  }
  if (kind_ == Kind::Buttons) {
    // The notice of a clipboard without text is no text to hand over.
    if (!HoldsText) {
      sayNoTextToPaste();
      return;
    }
    if (form_.retrieveReportsOnly) {
      DialogResult = 1;
      accept();
      return;
    }
    if (form_.handOver) {
      QByteArray rich;
      QString plain;
      if (ViewState == 0) {
        rich = TXTextControl1->rtfSelText();
        plain = TXTextControl1->selLength() > 0 ? TXTextControl1->selText() : TXTextControl1->text();
      } else if (ViewState == 1) {
        rich = rtf::write(*RichTextBox1->document());
        plain = RichTextBox1->toPlainText();
      } else {
        plain = Text1->toPlainText();
      }
      form_.handOver(plain, rich);
      DialogResult = 1;
      host.DialogResult = 1;
      accept();
      return;
    }
    // Without a target of its own (the text tool's form) the text goes
    // where the opener's codes say, as in the suite's form below.
    if (!target_ && !cmdRetrieve->isEnabled()) return;
    if (target_) {
      switch (ViewState) {
        case 0:
          // The selection, or the whole view when nothing is selected.
          if (TXTextControl1->selLength() == 0) TXTextControl1->setSelStart(0);
          target_->setRtfSelText(TXTextControl1->rtfSelText());
          break;
        case 1: target_->setRtfSelText(rtf::write(*RichTextBox1->document())); break;
        default: target_->setSelText(plainViewText(*Text1)); break;
      }
      DialogResult = 1;
      accept();
      return;
    }
  }
  const int hostMode = host.value(QStringLiteral("ViewerHostMode"), 0).toInt();
  const int caller = host.value(QStringLiteral("CallerCode"), 0).toInt();
  // A host mode names the text that receives; the notes' caller code -8
  // (which they also set while a window they opened is active) means the
  // opener pastes by itself only where no host mode says otherwise.
  if (hostMode == 73 || (caller == -8 && hostMode == 0)) {
    host.DialogResult = DialogResult = 1;
    close();
    return;
  }
  if (request_ == 99) return;
  if (!HoldsText) {
    sayNoTextToPaste();
    return;
  }
  // The program's own form takes only what is selected in the shown view,
  // and with nothing selected puts nothing in; it closes with 1 either way.
  if (programForm_) {
    const bool selected = ViewState == 0   ? TXTextControl1->selLength() > 0
                          : ViewState == 1 ? RichTextBox1->textCursor().hasSelection()
                                           : Text1->textCursor().hasSelection();
    if (!selected) {
      host.DialogResult = DialogResult = 1;
      close();
      return;
    }
  }
  QByteArray rtfText;
  QString plain;
  if (ViewState == 0) {
    // The button form hands over what the clipboard holds, whatever part
    // of it the user happened to select in the view.
    if (kind_ == Kind::Buttons) TXTextControl1->setSelLength(0);
    rtfText = TXTextControl1->rtfSelText();
    plain = TXTextControl1->selLength() > 0 ? TXTextControl1->selText() : TXTextControl1->text();
  } else if (ViewState == 1) {
    rtfText = RichTextBox1->textCursor().hasSelection() ? rtf::writeFragment(RichTextBox1->textCursor().selection())
                                                          : rtf::write(*RichTextBox1->document());
    plain = RichTextBox1->toPlainText();
  } else if (programForm_) {
    plain = Text1->textCursor().selectedText().replace(QChar::ParagraphSeparator, kCrLf);
  } else {
    plain = plainViewText(*Text1);
  }
  const std::optional<int> code =
      clipboardReceiverCode(hostMode, request_, host.value(QStringLiteral("FieldEditorOpen"), 0).toInt() == 1,
                            host.value(QStringLiteral("MiniTextTarget"), 0).toInt(), caller);
  // The program's own form puts what it retrieves in place of the text's
  // selection, rich text as plain.
  const bool overSelection = form_.retrieveOverSelection || programForm_;
  const bool pasted = code && (overSelection ? insertIntoReceiverOverSelection(*code, rtfText, plain)
                                             : insertIntoReceiver(*code, rtfText, plain));
  if (!pasted)
    msgBox(QStringLiteral("No open window takes the text: nothing was pasted."), mb::OkOnly | mb::Information,
           QString(), this);
  host.DialogResult = pasted ? 1 : 0;
  DialogResult = host.DialogResult;
  close();
}

void ClipboardViewerWindow::Explore() {
  if (!programForm_) {
    ExploreFolder(Host::current().activeDocumentFolder(), this);
    return;
  }
  // The folder of the active document's file; without one the host says so.
  const QString folder = Host::current().folderOfActiveText();
  if (!folder.isEmpty()) ExploreFolder(folder, this);
}

void ClipboardViewerWindow::RunRow(int row) {
  const int before = iGridListBar->currentRow();
  switch (row) {
    case 1: Retrieve(); return;
    case 2: TextStyles(); break;
    case 3: CumulativeClipboard(); break;
    case 4: RunSuiteProgram(QStringLiteral("VH_Snipwatch")); break;
    case 5: SaveContents(); break;
    case 6: Explore(); break;
    case 7: ToggleDesktop(); break;
    case 8: close(); return;
    default: return;
  }
  iGridListBar->setFocus();
  iGridListBar->setCurrentCell(before < 0 ? row - 1 : before, 0);
}

bool ClipboardViewerWindow::buttonKeyIsOwn(QObject *watched, const QKeyEvent &key) const {
  if (kind_ != Kind::Buttons || (watched != cmdBasicRTF && watched != cmdRetrieve)) return false;
  const Qt::KeyboardModifiers mods = key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (key.key() == Qt::Key_Escape) return true;
  if (key.key() == Qt::Key_F12 && mods == Qt::NoModifier)
    return watched == cmdBasicRTF || form_.textToolForm || form_.retrieveKeyOnRetrieve;
  if (!form_.textToolForm) return false;
  if ((key.key() == Qt::Key_L || key.key() == Qt::Key_R) && (mods & Qt::ControlModifier)) return true;
  return watched == cmdBasicRTF && key.key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier);
}

bool ClipboardViewerWindow::eventFilter(QObject *watched, QEvent *event) {
  // The opener's window-wide shortcuts (the editor's F12 opens a file) are
  // offered these keys first: while the view is open they are the view's.
  if (event->type() == QEvent::ShortcutOverride && buttonKeyIsOwn(watched, *static_cast<QKeyEvent *>(event))) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  if (kind_ == Kind::Buttons) {
    if (watched == cmdBasicRTF || watched == cmdRetrieve) {
      if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
      }
      if (form_.textToolForm) {
        if (watched == cmdRetrieve && key->key() == Qt::Key_F12) {
          Retrieve();
          return true;
        }
        if (DockFormByKey(Host::current().mainWindow(), this, key->key(), key->modifiers())) return true;
        if (watched == cmdBasicRTF && key->key() == Qt::Key_F2 &&
            (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
                (Qt::ControlModifier | Qt::ShiftModifier)) {
          CentreFormOnMain(this, 0);
          return true;
        }
      }
      if ((watched == cmdBasicRTF || form_.retrieveKeyOnRetrieve) && key->key() == Qt::Key_F12) {
        Retrieve();
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }
  if (kind_ != Kind::Suite) return QDialog::eventFilter(watched, event);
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
  if (programForm_ && watched == iGridListBar &&
      (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F12)) {
    if (!firstActivationPending_) Retrieve();
    return true;
  }
  if (watched == iGridListBar && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                                  key->key() == Qt::Key_Enter)) {
    if (!firstActivationPending_) RunRow(suiteRow(iGridListBar->currentRow() + 1));
    return true;
  }
  if (watched == TXTextControl1->editor() && key->key() == Qt::Key_A && mods == Qt::ControlModifier) {
    TXTextControl1->selectAll();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ClipboardViewerWindow::changeEvent(QEvent *event) {
  // Coming back to the editable form shows the clipboard as it is now.
  if (kind_ == Kind::Editable && event->type() == QEvent::ActivationChange && isActiveWindow()) FillFromClipboard();
  QDialog::changeEvent(event);
}

void ClipboardViewerWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    if (kind_ == Kind::Suite)
      keepWindowPlacement(this, form_.placeRole);
    else if (!form_.placeRole.isEmpty())
      saveWindowPlacement(this, form_.placeRole);
  }
  QDialog::done(result);
}

}  // namespace vh
