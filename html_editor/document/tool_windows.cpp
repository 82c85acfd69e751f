#include "html_editor/document/tool_windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/core/whole_copy.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "html_editor/document/colour_code.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/frame/picture_window.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {

// The settings lines of the tools.
namespace tl {
inline constexpr int FullPathForImage = 41, LastWebAddress = 50, CodeListFile = 85;
inline constexpr int CodeTop = 86, CodeLeft = 87, CodeHeight = 88, CodeWidth = 89;
inline constexpr int PictureFolder = 90, TargetFolder = 91, CopyImage = 92, DeleteSource = 93;
inline constexpr int TagTop = 114, TagLeft = 115, TagHeight = 116, TagWidth = 117;
inline constexpr int TableBorder = 126, TablePadding = 127, TableFontName = 128, TableFontSize = 129;
inline constexpr int UseChosenColour = 227;
}  // namespace tl

// The control counts a character outside the basic plane once.
int positionsIn(const QString &text) {
  int n = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    ++n;
  }
  return n;
}

}  // namespace

namespace tools {

int captionWidth(const QWidget *w) {
  // Title bars mostly set the caption in bold; the icon and three buttons
  // take about 128 pixels beside it.
  QFont font = w->font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(w->windowTitle()) + 128;
}

mdiDocForm *activeDoc(Pagewright &g) { return dynamic_cast<mdiDocForm *>(g.activeDocument()); }

// The user's control font first, then the middle of the work area.  A
// small window is made wide enough for its caption beside the title bar's
// icon and buttons, where the window system would cut it short.
void centre(QWidget *w) {
  ApplyUserFontToControls(w, 0);
  w->adjustSize();
  if (const int caption = captionWidth(w); w->width() < caption) w->resize(caption, w->height());
  if (const QScreen *s = QApplication::primaryScreen()) {
    const QRect area = s->availableGeometry();
    w->move(area.left() + (area.width() - w->width()) / 2, area.top() + (area.height() - w->height()) / 2);
  }
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

QLineEdit *edit(QWidget *parent, const char *name, const QString &text) {
  auto *e = new QLineEdit(text, parent);
  e->setObjectName(QLatin1String(name));
  return e;
}

QComboBox *choices(QWidget *parent, const char *name, const QStringList &items, const QString &chosen) {
  auto *c = new QComboBox(parent);
  c->setObjectName(QLatin1String(name));
  c->addItems(items);
  c->setCurrentText(chosen);
  return c;
}

void swatch(QWidget *w, const QColor &colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::Button, colour);
  // A caption on the swatch stays readable.
  const QColor ink = colour.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
  p.setColor(QPalette::WindowText, ink);
  p.setColor(QPalette::ButtonText, ink);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// The colour buttons of the body, rule and banner windows.
void colourFromPicker(QWidget *owner, QLineEdit *box) {
  Host::current().DialogResult = 0;
  const QString chosen = frmRGBHex::pick(owner);
  if (!chosen.isEmpty()) box->setText(chosen);
}

void showQuickHelp(int topic, QWidget *owner) {
  if (auto *frame = dynamic_cast<frmMDIParent *>(Host::current().mainWindow())) frame->GLOBAL.ShowQuickHelp(topic, owner);
}

// The kept place and size, in twips as the settings file holds them.
void keepGeometry(Pagewright &g, const QWidget *w, int top, int left, int height, int width) {
  const TwipsRect r = placementOf(w);
  g.settings.setValue(top, r.top);
  g.settings.setValue(left, r.left);
  g.settings.setValue(height, r.height);
  g.settings.setValue(width, r.width);
}

// A kept place fitted into the work area; never kept: the usual share of it.
void placeFromSettings(Pagewright &g, QWidget *w, int top, int left, int height, int width) {
  const TwipsRect saved{int(g.settings.number(left)), int(g.settings.number(top)), int(g.settings.number(width)),
                        int(g.settings.number(height))};
  restoreWindowPlacement(w, saved, &g.main());
}

}  // namespace tools

using namespace tools;

namespace {

QTreeWidget *pairView(QWidget *parent) {
  auto *v = new QTreeWidget(parent);
  v->setObjectName(QStringLiteral("ListView1"));
  v->setColumnCount(2);
  v->setHeaderLabels({QStringLiteral("Description"), QStringLiteral("Code")});
  v->setRootIsDecorated(false);
  v->setSortingEnabled(false);
  v->setAllColumnsShowFocus(true);
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  return v;
}

// The entry the user chose.  The focus alone makes a row current without
// selecting it, and that row was never picked.
QTreeWidgetItem *pickedEntry(const QTreeWidget *list) {
  QTreeWidgetItem *item = list->currentItem();
  return item && item->isSelected() ? item : nullptr;
}

void listFont(Pagewright &g, QWidget *list) {
  QFont f = list->font();
  if (const QString name = g.settings.text(line::NameBoxFontName); !name.isEmpty()) f.setFamily(name);
  if (const int size = int(g.settings.number(line::NameBoxFontSize)); size > 0) f.setPointSize(size);
  f.setBold(false);
  list->setFont(f);
}

std::optional<QString> askFile(FileDialogRequest::Kind kind, const QString &title, const QString &filter,
                               const QString &name, const QString &suffix = QString()) {
  FileDialogRequest r;
  r.kind = kind;
  r.title = title;
  r.filters = dialogFilters(filter);
  r.fileName = QFileInfo(name).fileName();
  // The dialog opens in the folder of the proposed file.
  r.initialFolder = name.isEmpty() ? QDir::currentPath() : QFileInfo(name).absolutePath();
  r.defaultSuffix = suffix;
  const std::optional<QString> answer = RunFileDialog(r);
  if (!answer || answer->isEmpty()) return std::nullopt;
  return answer;
}

const QString kListFilter = QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*");

// A list of pairs written whole; the file-error box (whatever the file
// error switch says: the user waits on it) when it could not be.
bool savePairList(const QString &path, const QList<ListPair> &entries) {
  if (const QString why = pairListProblem(entries); !why.isEmpty()) {
    msgBox(why, mb::OkOnly | mb::Exclamation);
    return false;
  }
  QString error;
  if (!writeListFile(path, pairListLines(entries), &error)) {
    ReportFailedSave(path, error);
    return false;
  }
  return true;
}

}  // namespace

ToolState &toolState() {
  static ToolState state;
  return state;
}

void resetToolState() { toolState() = ToolState{}; }

SourceEditStep::SourceEditStep(TextControl *box) : cursor_(box->document()) { cursor_.beginEditBlock(); }

SourceEditStep::~SourceEditStep() { cursor_.endEditBlock(); }

void ReplaceSourceSelection(Pagewright &g, const QString &text) {
  if (mdiDocForm *d = tools::activeDoc(g)) {
    const SourceEditStep step(d->rtfText);
    d->rtfText->setSelText(text);
  }
}

void WrapSourceSelection(Pagewright &g, const QString &open, const QString &close) {
  mdiDocForm *d = tools::activeDoc(g);
  if (!d) return;
  TextControl *box = d->rtfText;
  const SourceEditStep step(box);
  const int start = box->selStart();
  const int end = start + box->selLength();
  box->setSelStart(start);
  box->setSelText(open);
  box->setSelStart(end + positionsIn(open));
  box->setSelText(close);
}

// --- The quick font window --------------------------------------------------------------

void ShowQuickFontWindow(Pagewright &g, QWidget *parent) {
  ToolState &s = toolState();
  QuickFontMemory memory{s.NameIndex, s.SizeIndex, s.AttributeIndex, s.OnlyAttribute == 1, s.LastUsedColour};
  QuickFontForm f;
  f.caption = QStringLiteral("Set font name and size");
  f.memory = &memory;
  f.names = {"-----",    "Amaze",        "Arial",  "XPhon_Arial", "Calibri",  "Cambria", "Courier New",
             "Garamond", "Segoe UI",     "SILDoulosIPA", "Symbol", "WingDings", "Terminal", "Tahoma",
             "Times New Roman", "Verdana", "XPhon_Times"};
  f.sizes = {"0", "6", "8", "9", "10", "11", "12", "14", "16", "18", "20", "24", "28", "32", "36"};
  // The source view can write only some attributes as tags; the others keep
  // their place as "--------", since the commands read the position.
  const QString none = QStringLiteral("--------");
  if (g.ViewMode == view::Source)
    f.attributes = {none, none, "Boldface", "Italic", "Underline", none, none, none, "Superscript", "Subscript",
                    none, none, none};
  else
    f.attributes = {none,         "Normal",      "Boldface",  "Italic",     "Underline",   "Uppercase", "Lowercase",
                    "Small caps", "Superscript", "Subscript", "Strikethru", "Red marking", "Faded text"};
  f.onlyThis = QStringLiteral("&Only this attribute");
  f.offsets = {"36", "48", "64", "72", "84", "96", "108", "120"};
  f.offset = [&g] { return g.SubSuperOffset; };
  f.setOffset = [&g](int offset) { g.SubSuperOffset = offset; };
  f.offsetTakenAsTyped = true;
  f.colours = true;
  f.colourLabel = QStringLiteral("Text colour");
  f.lastUsedLabel = QStringLiteral("Last used:");
  f.lastUsedTip = QStringLiteral("Click to use");
  f.needNameAndSize = true;
  f.setsDialogResult = true;
  f.placement = QuickFontForm::Placement::OverParent;
  f.options = {
      {"chkUseColourChosen", QStringLiteral("&Use chosen colour"), g.settings.number(tl::UseChosenColour) == 1,
       [&g](bool on) { g.settings.setValue(tl::UseChosenColour, on ? 1 : 0); }},
      {"chkRM_Bold", QStringLiteral("Bold"), g.RedMarkingBold == 1, [&g](bool on) { g.RedMarkingBold = on ? 1 : 0; },
       true},
      {"chkRM_Underline", QStringLiteral("Underline"), g.RedMarkingUnderline == 1,
       [&g](bool on) { g.RedMarkingUnderline = on ? 1 : 0; }, true}};
  f.optionsLabel = QStringLiteral("Red marking also means:");
  const QuickFontFormResult r = frmQuickNameSize::showForm(f, parent);
  s.LastUsedColour = memory.lastUsedColour;
  if (!r.applied) return;
  s.NameIndex = memory.nameIndex;
  s.SizeIndex = memory.sizeIndex;
  s.AttributeIndex = memory.attrIndex;
  s.OnlyAttribute = memory.onlyThis ? 1 : 0;
  FontChoiceResult &c = g.FontChoice;
  c.FontName = r.fontName;
  c.FontSize = r.size;
  c.AttributeIndex = r.attribute;
  c.AttributeText = r.attributeText;
  c.Chosen = 1;
  c.TextColour = r.colour;
  c.OnlyAttribute = r.onlyThis ? 1 : 0;
}

// --- Colours ----------------------------------------------------------------------------

namespace {
struct Swatch {
  const char *name;
  int red, green, blue;
};
constexpr Swatch kSwatches[21] = {
    {"Picture2", 255, 255, 255}, {"Picture9", 192, 192, 192}, {"Picture8", 128, 128, 128}, {"Picture7", 64, 64, 64},
    {"Picture6", 255, 192, 192}, {"Picture5", 255, 128, 128}, {"Picture4", 255, 0, 0},     {"Picture3", 255, 224, 192},
    {"Picture10", 255, 128, 0},  {"Picture17", 192, 64, 0},   {"Picture16", 255, 255, 192}, {"Picture15", 255, 255, 128},
    {"Picture14", 255, 255, 0},  {"Picture13", 192, 192, 0},  {"Picture12", 192, 255, 192}, {"Picture11", 128, 255, 128},
    {"Picture23", 0, 255, 0},    {"Picture22", 192, 192, 255}, {"Picture21", 128, 128, 255}, {"Picture20", 0, 0, 255},
    {"Picture19", 0, 0, 128}};
}  // namespace

frmRGBHex::frmRGBHex(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRGBHex"));
  setWindowTitle(QStringLiteral("Colour for HTML display"));
  auto *grid = new QGridLayout(this);
  const auto channel = [this, grid](int row, const QString &caption, const char *slider, const char *text,
                                    const char *label, QSlider *&s, QLineEdit *&t, QLabel *&l) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    s = new QSlider(Qt::Horizontal, this);
    s->setObjectName(QLatin1String(slider));
    s->setRange(0, 255);
    t = edit(this, text, QStringLiteral("0"));
    t->setReadOnly(true);
    l = new QLabel(QStringLiteral("00"), this);
    l->setObjectName(QLatin1String(label));
    l->hide();
    grid->addWidget(s, row, 1, 1, 5);
    grid->addWidget(t, row, 6);
    connect(s, &QSlider::valueChanged, this, [this, t, l](int v) {
      t->setText(QString::number(v));
      l->setText(htmlColour(v, 0, 0).mid(1, 2));
      UpdateSample();
    });
  };
  channel(0, QStringLiteral("Red"), "RedVal", "RedText", "RedCol", RedVal, RedText, RedCol);
  channel(1, QStringLiteral("Green"), "GreenVal", "GreenText", "GreenCol", GreenVal, GreenText, GreenCol);
  channel(2, QStringLiteral("Blue"), "BlueVal", "BlueText", "BlueCol", BlueVal, BlueText, BlueCol);
  Picture1 = new QFrame(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setMinimumSize(60, 60);
  Picture1->setFrameShape(QFrame::Box);
  grid->addWidget(Picture1, 0, 7, 3, 1);
  auto *basic = new QLabel(QStringLiteral("Basic colours"), this);
  grid->addWidget(basic, 3, 0, 1, 8);
  auto *row = new QHBoxLayout;
  for (const Swatch &sw : kSwatches) {
    auto *b = button(this, sw.name, QString());
    b->setFixedSize(20, 20);
    swatch(b, QColor(sw.red, sw.green, sw.blue));
    connect(b, &QPushButton::clicked, this, [this, sw] { SetSlidersFromColour(sw.red, sw.green, sw.blue); });
    swatches.append(b);
    row->addWidget(b);
  }
  grid->addLayout(row, 4, 0, 1, 8);
  cmdCopy = button(this, "cmdCopy", QStringLiteral("&Accept"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
  connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  grid->addWidget(cmdCopy, 5, 5);
  grid->addWidget(cmdCancel, 5, 6);
  UpdateSample();
  centre(this);
}

QString frmRGBHex::pick(QWidget *parent) {
  Host::current().DialogResult = 0;
  frmRGBHex w(parent);
  runModal(w);
  return Host::current().DialogResult == 1 ? w.Result : QString();
}

void frmRGBHex::SetSlidersFromColour(int red, int green, int blue) {
  RedVal->setValue(red);
  GreenVal->setValue(green);
  BlueVal->setValue(blue);
  UpdateSample();
}

void frmRGBHex::UpdateSample() { swatch(Picture1, QColor(RedVal->value(), GreenVal->value(), BlueVal->value())); }

void frmRGBHex::cmdCopy_Click() {
  Result = QLatin1Char('#') + RedCol->text() + GreenCol->text() + BlueCol->text();
  toolState().ChosenHtmlColour = Result;
  Host::current().DialogResult = 1;
  accept();
}

frmSyntaxColours::frmSyntaxColours(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmSyntaxColours"));
  setWindowTitle(QStringLiteral("Font for code display"));
  fontAtOpening_ = g.settings.text(line::DocumentFont);
  sizeAtOpening_ = g.settings.number(line::DocumentFontSize);
  backAtOpening_ = g.settings.number(line::SourceBackColour);
  auto *grid = new QGridLayout(this);
  txtTextFont = edit(this, "txtTextFont", QStringLiteral("Font for code "));
  txtTextFont->setReadOnly(true);
  QFont f = txtTextFont->font();
  if (!fontAtOpening_.isEmpty()) f.setFamily(fontAtOpening_);
  if (sizeAtOpening_ > 0) f.setPointSize(int(sizeAtOpening_));
  txtTextFont->setFont(f);
  txtBackgroundColour = edit(this, "txtBackgroundColour");
  txtBackgroundColour->setReadOnly(true);
  showBackground(backAtOpening_);
  cmdGetFont = button(this, "cmdGetFont", QStringLiteral("Font..."));
  Picture2 = button(this, "Picture2", QStringLiteral("Colour..."));
  cmdOk = button(this, "cmdOk", QStringLiteral("&Ok"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
  grid->addWidget(txtTextFont, 0, 0);
  grid->addWidget(cmdGetFont, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Background colour"), this), 1, 0);
  grid->addWidget(txtBackgroundColour, 2, 0);
  grid->addWidget(Picture2, 2, 1);
  grid->addWidget(cmdOk, 3, 0);
  grid->addWidget(cmdCancel, 3, 1);
  connect(cmdGetFont, &QPushButton::clicked, this, [this] { cmdGetFont_Click(); });
  connect(Picture2, &QPushButton::clicked, this, [this] { Picture2_Click(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &frmSyntaxColours::reject);
  centre(this);
}

bool frmSyntaxColours::showModal(Pagewright &g, QWidget *parent) {
  Host::current().DialogResult = 0;
  frmSyntaxColours w(g, parent);
  runModal(w);
  return Host::current().DialogResult == 1;
}

void frmSyntaxColours::showBackground(long colour) {
  swatch(txtBackgroundColour, colour > 0 ? colourFromValue(colour) : QColor(Qt::white));
  QPalette p = txtBackgroundColour->palette();
  p.setColor(QPalette::Base, colour > 0 ? colourFromValue(colour) : QColor(Qt::white));
  txtBackgroundColour->setPalette(p);
}

void frmSyntaxColours::cmdGetFont_Click() {
  g_.FontChoice.Chosen = 0;
  ShowQuickFontWindow(g_, this);
  if (g_.FontChoice.Chosen != 1) return;
  QFont f = txtTextFont->font();
  f.setFamily(g_.FontChoice.FontName);
  f.setPointSize(g_.FontChoice.FontSize);
  txtTextFont->setFont(f);
  g_.settings.setValue(line::DocumentFont, g_.FontChoice.FontName);
  g_.settings.setValue(line::DocumentFontSize, g_.FontChoice.FontSize);
}

void frmSyntaxColours::Picture2_Click() {
  const long current = long(g_.settings.number(line::SourceBackColour));
  const long chosen = PickColour(this, true, current);
  // A cancelled colour dialog changes nothing.
  if (chosen < 0) return;
  g_.settings.setValue(line::SourceBackColour, qlonglong(chosen));
  showBackground(chosen);
  if (mdiDocForm *d = tools::activeDoc(g_)) {
    QPalette p = d->rtfText->editor()->palette();
    p.setColor(QPalette::Base, colourFromValue(chosen));
    d->rtfText->editor()->setPalette(p);
    if (d->lblLeftMargin) swatch(d->lblLeftMargin, colourFromValue(chosen));
    d->rtfText->setFocus();
  }
}

void frmSyntaxColours::reject() {
  // Cancel takes back what was taken meanwhile.
  g_.settings.setValue(line::DocumentFont, fontAtOpening_);
  g_.settings.setValue(line::DocumentFontSize, sizeAtOpening_);
  if (g_.settings.number(line::SourceBackColour) != backAtOpening_) {
    g_.settings.setValue(line::SourceBackColour, backAtOpening_);
    if (mdiDocForm *d = tools::activeDoc(g_)) {
      QPalette p = d->rtfText->editor()->palette();
      p.setColor(QPalette::Base, backAtOpening_ > 0 ? colourFromValue(long(backAtOpening_)) : QColor(Qt::white));
      d->rtfText->editor()->setPalette(p);
      if (d->lblLeftMargin) swatch(d->lblLeftMargin, p.color(QPalette::Base));
    }
  }
  Host::current().DialogResult = 0;
  QDialog::reject();
}

// --- Tag and snippet lists --------------------------------------------------------------

bool LoadPairList(const QString &path, QTreeWidget *list) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return false;
  }
  QByteArray bytes;
  QString error;
  if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok) return false;
  if (!isListFileBytes(bytes)) {
    msgBox(QStringLiteral("This file is not a list of tags or codes and cannot be read:\r\n\r\n") + path +
               QStringLiteral("\r\n\r\nIt is left as it is."),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list->clear();
  const QList<ListPair> entries = readPairList(bytes);
  QList<QTreeWidgetItem *> items;
  items.reserve(entries.size());
  for (qsizetype i = 0; i < entries.size(); ++i) {
    auto *item = new QTreeWidgetItem({entries.at(i).description, entries.at(i).code});
    item->setData(0, Qt::UserRole, QStringLiteral("K_%1").arg(i));
    items.append(item);
  }
  list->addTopLevelItems(items);
  QApplication::restoreOverrideCursor();
  return true;
}

QList<ListPair> pairListOf(const QTreeWidget *list) {
  QList<ListPair> out;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    out.append({list->topLevelItem(i)->text(0), list->topLevelItem(i)->text(1)});
  return out;
}

frmTags::frmTags(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmTags"));
  auto *box = new QVBoxLayout(this);
  ListView1 = pairView(this);
  ListView1->installEventFilter(this);
  box->addWidget(ListView1);
  auto *row = new QHBoxLayout;
  cmdGetChar = button(this, "cmdGetChar", QStringLiteral("&Insert into text"));
  cmdGetFile = button(this, "cmdGetFile", QStringLiteral("&Load"));
  cmdSaveFile = button(this, "cmdSaveFile", QStringLiteral("&Save"));
  cmdAbandon = button(this, "cmdAbandon", QStringLiteral("&Cancel"));
  for (QPushButton *b : {cmdGetChar, cmdGetFile, cmdSaveFile, cmdAbandon}) row->addWidget(b);
  box->addLayout(row);
  connect(cmdGetChar, &QPushButton::clicked, this, [this] { cmdGetChar_Click(); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { cmdGetChar_Click(); });
  connect(cmdGetFile, &QPushButton::clicked, this, [this] { cmdGetFile_Click(); });
  connect(cmdSaveFile, &QPushButton::clicked, this, [this] { cmdSaveFile_Click(); });
  connect(cmdAbandon, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumSize(twipsToPixels(4224), twipsToPixels(3120));
  ApplyUserFontToControls(this, 0);
  placeFromSettings(g, this, tl::TagTop, tl::TagLeft, tl::TagHeight, tl::TagWidth);
  toolState().CurrentListFile = QDir(g.programFolder).filePath(QStringLiteral("HTM_TAGS.LST"));
  LoadTagList();
  const int index = toolState().TagListIndex;
  if (index >= 1 && index <= ListView1->topLevelItemCount()) ListView1->setCurrentItem(ListView1->topLevelItem(index - 1));
  listFont(g, ListView1);
  ListView1->setFocus();
}

void frmTags::showModal(Pagewright &g, QWidget *parent) {
  frmTags w(g, parent);
  runModal(w);
}

void frmTags::LoadTagList() {
  LoadPairList(toolState().CurrentListFile, ListView1);
  // The list is the window's width but for its margins, before it is laid out too.
  const int listWidth = std::max(ListView1->width(), width() - 24);
  ListView1->header()->resizeSection(0, listWidth / 2);
  ListView1->header()->resizeSection(1, listWidth / 3);
  setWindowTitle(toolState().CurrentListFile);
}

void frmTags::cmdGetChar_Click() {
  QTreeWidgetItem *item = pickedEntry(ListView1);
  if (!item) return;
  const QString code = item->text(1);
  mdiDocForm *d = tools::activeDoc(g_);
  if (d && d->rtfText->selLength() > 0) {
    const TagPair t = splitTagPair(code);
    if (!t.open.isEmpty()) WrapSourceSelection(g_, t.open, t.close);
  } else {
    ReplaceSourceSelection(g_, code);
  }
  g_.RecolourActiveDocument();
  toolState().TagListIndex = ListView1->indexOfTopLevelItem(item) + 1;
  accept();
}

void frmTags::cmdGetFile_Click() {
  const std::optional<QString> path = askFile(FileDialogRequest::Open, QStringLiteral("Get tag list"), kListFilter,
                                              g_.settings.text(tl::CodeListFile));
  if (!path) return;
  g_.settings.setValue(tl::CodeListFile, *path);
  toolState().CurrentListFile = *path;
  LoadTagList();
}

void frmTags::cmdSaveFile_Click() {
  const std::optional<QString> path = askFile(FileDialogRequest::Save, QStringLiteral("Save tag list to disk"),
                                              kListFilter, toolState().CurrentListFile, QStringLiteral("lst"));
  if (!path) return;
  toolState().CurrentListFile = *path;
  setWindowTitle(*path);
  savePairList(*path, pairListOf(ListView1));
}

void frmTags::done(int r) {
  keepGeometry(g_, this, tl::TagTop, tl::TagLeft, tl::TagHeight, tl::TagWidth);
  QDialog::done(r);
}

bool frmTags::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdGetChar_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

namespace {
QPointer<frmHtmCode> &codeWindow() {
  static QPointer<frmHtmCode> w;
  return w;
}
}  // namespace

frmHtmCode::frmHtmCode(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmHtmCode"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto *box = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  mnuInsert = menuBar->addAction(QStringLiteral("&Insert"));
  mnuInsert->setObjectName(QStringLiteral("mnuInsert"));
  mnuGetFile = menuBar->addAction(QStringLiteral("&Get file"));
  mnuGetFile->setObjectName(QStringLiteral("mnuGetFile"));
  mnuClose = menuBar->addAction(QStringLiteral("&Close"));
  mnuClose->setObjectName(QStringLiteral("mnuClose"));
  box->setMenuBar(menuBar);
  ListView1 = pairView(this);
  ListView1->installEventFilter(this);
  box->addWidget(ListView1);
  connect(mnuInsert, &QAction::triggered, this, [this] { mnuInsert_Click(); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { mnuInsert_Click(); });
  connect(mnuGetFile, &QAction::triggered, this, [this] { mnuGetFile_Click(); });
  connect(mnuClose, &QAction::triggered, this, &QWidget::close);
  ApplyUserFontToControls(this, 0);
  placeFromSettings(g, this, tl::CodeTop, tl::CodeLeft, tl::CodeHeight, tl::CodeWidth);
  toolState().CurrentListFile = g.settings.text(tl::CodeListFile);
  if (toolState().CurrentListFile.isEmpty())
    toolState().CurrentListFile = QDir(g.programFolder).filePath(QStringLiteral("HTM_CODE.LST"));
  LoadCodeList();
  const int index = toolState().CodeListIndex;
  if (index >= 1 && index <= ListView1->topLevelItemCount()) ListView1->setCurrentItem(ListView1->topLevelItem(index - 1));
  listFont(g, ListView1);
  ListView1->setFocus();
  SetColumnHeaders();
}

frmHtmCode *frmHtmCode::showBeside(Pagewright &g, QWidget *parent) {
  if (!codeWindow()) codeWindow() = new frmHtmCode(g, parent);
  codeWindow()->show();
  codeWindow()->raise();
  return codeWindow();
}

frmHtmCode *frmHtmCode::current() { return codeWindow(); }

void frmHtmCode::LoadCodeList() {
  LoadPairList(toolState().CurrentListFile, ListView1);
  setWindowTitle(toolState().CurrentListFile);
  SetColumnHeaders();
}

void frmHtmCode::SetColumnHeaders() {
  const int w = ListView1->width();
  ListView1->header()->resizeSection(0, w * 9 / 16);
  ListView1->header()->resizeSection(1, w / 4);
}

void frmHtmCode::mnuInsert_Click() {
  QTreeWidgetItem *item = pickedEntry(ListView1);
  if (!item) return;
  toolState().CodeListIndex = ListView1->indexOfTopLevelItem(item) + 1;
  const QString code = item->text(1);
  if (code.isEmpty()) return;
  mdiDocForm *d = tools::activeDoc(g_);
  if (!d) return;
  // The window stays beside the document: the source may no longer be shown.
  if (g_.ViewMode != view::Source) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  ColorCode::InsertColouredHtml(*d, g_, code, 0);
}

void frmHtmCode::mnuGetFile_Click() {
  const std::optional<QString> path = askFile(FileDialogRequest::Open, QStringLiteral("Get HTM codes list"),
                                              kListFilter, g_.settings.text(tl::CodeListFile));
  if (!path) return;
  g_.settings.setValue(tl::CodeListFile, *path);
  toolState().CurrentListFile = *path;
  LoadCodeList();
}

void frmHtmCode::closeEvent(QCloseEvent *event) {
  keepGeometry(g_, this, tl::CodeTop, tl::CodeLeft, tl::CodeHeight, tl::CodeWidth);
  if (mdiDocForm *d = tools::activeDoc(g_)) d->rtfText->setFocus();
  QDialog::closeEvent(event);
}

void frmHtmCode::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  SetColumnHeaders();
  // Kept as it changes: a window left open at exit is gone before it could
  // be closed, and the settings are written before that.
  if (isVisible()) keepGeometry(g_, this, tl::CodeTop, tl::CodeLeft, tl::CodeHeight, tl::CodeWidth);
}

void frmHtmCode::moveEvent(QMoveEvent *event) {
  QDialog::moveEvent(event);
  if (isVisible()) keepGeometry(g_, this, tl::CodeTop, tl::CodeLeft, tl::CodeHeight, tl::CodeWidth);
}

bool frmHtmCode::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      mnuInsert_Click();
      return true;
    }
    if (key == Qt::Key_Escape) {
      close();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- Links and anchors ------------------------------------------------------------------

namespace {
void labelled(QGridLayout *grid, QWidget *parent, int row, const QString &label, QWidget *box) {
  grid->addWidget(new QLabel(label, parent), row, 0);
  grid->addWidget(box, row, 1);
}
// The link windows' two boxes, list button and buttons.
struct LinkWindowParts {
  QLineEdit *target, *text;
  QPushButton *list, *ok, *cancel;
};
LinkWindowParts buildLinkWindow(QDialog *w, const char *targetName, const QString &targetLabel, const QString &start,
                                const char *listName, const QString &listTip,
                                std::function<QString(QWidget *owner)> pick) {
  auto *grid = new QGridLayout(w);
  LinkWindowParts p{edit(w, targetName, start), edit(w, "link"), button(w, listName, QStringLiteral("...")),
                    button(w, "cmdOk", QStringLiteral("&Ok")), button(w, "cmdCancel", QStringLiteral("&Cancel"))};
  p.list->setToolTip(listTip);
  labelled(grid, w, 0, targetLabel, p.target);
  grid->addWidget(p.list, 0, 2);
  labelled(grid, w, 1, QStringLiteral("Link text"), p.text);
  p.ok->setDefault(true);
  grid->addWidget(p.ok, 2, 1);
  grid->addWidget(p.cancel, 2, 2);
  // The list's pick becomes the link's target.
  QObject::connect(p.list, &QPushButton::clicked, w, [w, target = p.target, pick] {
    toolState().PickedListEntry = pick(w);
    if (!toolState().PickedListEntry.isEmpty()) target->setText(toolState().PickedListEntry);
    target->setFocus();
  });
  w->resize(480, w->sizeHint().height());
  centre(w);
  w->resize(480, w->height());
  return p;
}

}  // namespace

frmLink::frmLink(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmLink"));
  setWindowTitle(QStringLiteral("Insert an internet link"));
  const LinkWindowParts p = buildLinkWindow(this, "address", QStringLiteral("Internet address"),
                                            QStringLiteral("https://www."), "Picture1", QStringLiteral("Website list"),
                                            [&g](QWidget *owner) { return g.PickWebAddress(owner); });
  address = p.target;
  link = p.text;
  Picture1 = p.list;
  cmdOk = p.ok;
  cmdCancel = p.cancel;
  connect(address, &QLineEdit::textChanged, this, [this](const QString &t) { g_.settings.setValue(tl::LastWebAddress, t); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    toolState().PickedListEntry.clear();
    reject();
  });
}

void frmLink::showModal(Pagewright &g, QWidget *parent) {
  frmLink w(g, parent);
  runModal(w);
}

void frmLink::cmdOk_Click() {
  ReplaceSourceSelection(g_, webLink(address->text(), link->text()));
  g_.RecolourActiveDocument();
  accept();
}

frmEmail::frmEmail(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmEmail"));
  setWindowTitle(QStringLiteral("Insert an E-Mail link"));
  const LinkWindowParts p = buildLinkWindow(this, "email", QStringLiteral("E-Mail address"), QString(), "cmdLoad",
                                            QStringLiteral("E-mail address list"),
                                            [&g](QWidget *owner) { return g.PickEmailAddress(owner); });
  email = p.target;
  link = p.text;
  cmdLoad = p.list;
  cmdOk = p.ok;
  cmdCancel = p.cancel;
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmEmail::showModal(Pagewright &g, QWidget *parent) {
  frmEmail w(g, parent);
  runModal(w);
}

void frmEmail::cmdOk_Click() {
  ReplaceSourceSelection(g_, emailLink(email->text(), link->text()));
  g_.RecolourActiveDocument();
  accept();
}

frmAnchor::frmAnchor(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmAnchor"));
  setWindowTitle(QStringLiteral("Insert anchor into text"));
  auto *grid = new QGridLayout(this);
  int row = 0;
  for (const char *text : {"The anchor contains a reference to the target and a label, e.g.",
                           "<A HREF=\"#my_anchor\">Goto My Anchor</A>",
                           "The target for its part contains an indentifier and a label, e.g.",
                           "<A NAME=\"my_anchor\">This is My Anchor</A>",
                           "Only the label for the target need be specified, however",
                           "Make sure to place the target correctly further down in your text."}) {
    auto *l = new QLabel(QString::fromUtf8(text), this);
    l->setTextFormat(Qt::PlainText);
    grid->addWidget(l, row++, 0, 1, 3);
  }
  txtHref = edit(this, "txtHref");
  txtAnchorLabel = edit(this, "txtAnchorLabel");
  txtTargetLabel = edit(this, "txtTargetLabel");
  labelled(grid, this, row++, QStringLiteral("Anchor"), txtHref);
  labelled(grid, this, row++, QStringLiteral("Label"), txtAnchorLabel);
  labelled(grid, this, row++, QStringLiteral("Label"), txtTargetLabel);
  cmdOk = button(this, "cmdOk", QStringLiteral("&Ok"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
  cmdHelp = button(this, "cmdHelp", QStringLiteral("&Quick Help"));
  grid->addWidget(cmdOk, row, 0);
  grid->addWidget(cmdCancel, row, 1);
  grid->addWidget(cmdHelp, row, 2);
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { showQuickHelp(1, this); });
  centre(this);
}

void frmAnchor::showModal(Pagewright &g, QWidget *parent) {
  frmAnchor w(g, parent);
  runModal(w);
}

void frmAnchor::cmdOk_Click() {
  ReplaceSourceSelection(g_, anchorPair(txtHref->text(), txtAnchorLabel->text(), txtTargetLabel->text()));
  g_.RecolourActiveDocument();
  accept();
}

frmMakeAnchorList::frmMakeAnchorList(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmMakeAnchorList"));
  auto *grid = new QGridLayout(this);
  lstMakeAnchorList = new QListWidget(this);
  lstMakeAnchorList->setObjectName(QStringLiteral("lstMakeAnchorList"));
  lstMakeAnchorList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstMakeAnchorList->installEventFilter(this);
  grid->addWidget(lstMakeAnchorList, 0, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("Items"), this), 1, 0);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  grid->addWidget(Label2, 1, 1);
  cmdOk = button(this, "cmdOk", QStringLiteral("&Insert"));
  cmdSave = button(this, "cmdSave", QStringLiteral("&Save"));
  cmdLoad = button(this, "cmdLoad", QStringLiteral("&Load"));
  cmdSelectAll = button(this, "cmdSelectAll", QStringLiteral("Select &all"));
  cmdClip = button(this, "cmdClip", QStringLiteral("&To clipboard"));
  cmdClear = button(this, "cmdClear", QStringLiteral("Clea&r"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
  int col = 0, row = 2;
  for (QPushButton *b : {cmdOk, cmdSave, cmdLoad, cmdSelectAll, cmdClip, cmdClear, cmdCancel}) {
    grid->addWidget(b, row, col);
    if (++col == 4) {
      col = 0;
      ++row;
    }
  }
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(lstMakeAnchorList, &QListWidget::itemDoubleClicked, this, [this] { cmdOk_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(); });
  connect(cmdClip, &QPushButton::clicked, this, [this] { cmdClip_Click(); });
  connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  lstMakeAnchorList->addItems(anchorListEntries(toolState().AnchorListText));
  ShowListFileAndCount();
  if (lstMakeAnchorList->count() > 0) {
    const int i = std::clamp(toolState().AnchorListIndex, 0, lstMakeAnchorList->count() - 1);
    lstMakeAnchorList->setCurrentRow(i);
  }
  resize(560, 400);
  centre(this);
  resize(560, 400);
}

void frmMakeAnchorList::showModal(Pagewright &g, QWidget *parent) {
  frmMakeAnchorList w(g, parent);
  runModal(w);
}

QStringList frmMakeAnchorList::entries() const {
  QStringList out;
  for (int i = 0; i < lstMakeAnchorList->count(); ++i) out << lstMakeAnchorList->item(i)->text();
  return out;
}

void frmMakeAnchorList::ShowListFileAndCount() {
  const QString file = toolState().AnchorListFile;
  setWindowTitle(QStringLiteral("Anchor list file: ") +
                 (file.isEmpty() ? QStringLiteral("(not yet saved!)") : QFileInfo(file).fileName()));
  Label2->setText(QLatin1Char(' ') + QString::number(lstMakeAnchorList->count()));
}

void frmMakeAnchorList::RebuildAnchorListText() {
  QString text;
  for (const QString &e : entries()) text += e + QLatin1Char('\r');
  toolState().AnchorListText = text;
}

void frmMakeAnchorList::cmdOk_Click() {
  QStringList chosen;
  for (int i = 0; i < lstMakeAnchorList->count(); ++i)
    if (lstMakeAnchorList->item(i)->isSelected()) chosen << lstMakeAnchorList->item(i)->text();
  toolState().AnchorListInsertText += anchorListInsertion(chosen);
  toolState().AnchorListIndex = std::max(0, lstMakeAnchorList->currentRow());
  accept();
}

void frmMakeAnchorList::cmdSave_Click() {
  if (lstMakeAnchorList->count() == 0) return;
  const std::optional<QString> path = askFile(FileDialogRequest::Save, QStringLiteral("Save Anchor List As"),
                                              kListFilter, QFileInfo(toolState().AnchorListFile).fileName());
  if (!path) return;
  QString error;
  // A list that was not written is not named as the list's file.
  if (!writeListFile(*path, entries(), &error)) {
    ReportFailedSave(*path, error);
    return;
  }
  toolState().AnchorListFile = *path;
  ShowListFileAndCount();
}

void frmMakeAnchorList::cmdLoad_Click() {
  const std::optional<QString> path =
      askFile(FileDialogRequest::Open, QStringLiteral("Load Anchor List"), kListFilter, toolState().AnchorListFile);
  if (!path) return;
  bool clearFirst = false;
  if (lstMakeAnchorList->count() > 0) {
    QApplication::beep();
    const int answer = msgBox(QStringLiteral("Clear existing list of ") + QLatin1Char(' ') +
                                  QString::number(lstMakeAnchorList->count()) +
                                  QStringLiteral(" items before loading new list from disk?"),
                              mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    if (answer == mb::Cancel) return;
    clearFirst = answer == mb::Yes;
  }
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  QByteArray bytes;
  QString error;
  // A list saved in an editor's "Unicode" form is read by its characters.
  if (readListBytes(*path, &bytes, &error, QStringLiteral("It holds zero bytes: it is no list of anchors.")) !=
      ListFileStatus::Ok) {
    QApplication::beep();
    msgBox(QStringLiteral("Can't open file: ") + *path, mb::OkOnly);
    return;
  }
  // The old entries go only for a list that could be read.
  if (clearFirst) lstMakeAnchorList->clear();
  toolState().AnchorListFile = *path;
  lstMakeAnchorList->addItems(splitListLines(bytes, options));
  ShowListFileAndCount();
  RebuildAnchorListText();
}

void frmMakeAnchorList::cmdSelectAll_Click() {
  lstMakeAnchorList->hide();
  lstMakeAnchorList->selectAll();
  lstMakeAnchorList->show();
}

void frmMakeAnchorList::cmdClip_Click() {
  QString text;
  for (int i = 0; i < lstMakeAnchorList->count(); ++i)
    if (lstMakeAnchorList->item(i)->isSelected()) text += lstMakeAnchorList->item(i)->text() + QStringLiteral("\r\n");
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  if (!text.isEmpty()) Pagewright::TellPasteFromClipboard();
}

void frmMakeAnchorList::cmdClear_Click() {
  if (lstMakeAnchorList->count() == 0) return;
  QApplication::beep();
  if (msgBox(QStringLiteral("Clear list of ") + QLatin1Char(' ') + QString::number(lstMakeAnchorList->count()) +
                 QStringLiteral(" items ?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  lstMakeAnchorList->clear();
  toolState().AnchorListText.clear();
  ShowListFileAndCount();
}

bool frmMakeAnchorList::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstMakeAnchorList && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->text() == QStringLiteral("-")) {
      cmdOk_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- Pictures and script files ----------------------------------------------------------

class FileChooserPane : public QWidget {
 public:
  FileChooserPane(const QStringList &patterns, QWidget *parent) : QWidget(parent) {
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    drvDrive = new QComboBox(this);
    drvDrive->setObjectName(QStringLiteral("drvDrive"));
    for (const Drive &d : driveTable()) drvDrive->addItem(d.letterRoot() + QLatin1Char(' ') + d.label, d.root);
    DirDirectory = new QListWidget(this);
    DirDirectory->setObjectName(QStringLiteral("DirDirectory"));
    filFileName = new QListWidget(this);
    filFileName->setObjectName(QStringLiteral("filFileName"));
    txtSearchSpec = new QComboBox(this);
    txtSearchSpec->setObjectName(QStringLiteral("txtSearchSpec"));
    txtSearchSpec->setEditable(true);
    txtSearchSpec->addItems(patterns);
    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    grid->addWidget(lblFolder, 0, 0, 1, 2);
    grid->addWidget(DirDirectory, 1, 0);
    grid->addWidget(filFileName, 1, 1);
    grid->addWidget(drvDrive, 2, 0);
    grid->addWidget(txtSearchSpec, 2, 1);
    connect(DirDirectory, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
      setFolder(QDir(folder_).absoluteFilePath(item->text()));
    });
    connect(txtSearchSpec, &QComboBox::currentTextChanged, this, [this] { refreshFiles(); });
    connect(drvDrive, &QComboBox::currentIndexChanged, this, [this](int i) {
      if (ignoreDrive) return;
      const QString root = drvDrive->itemData(i).toString();
      // A drive that is not ready leaves the folder where it was.
      if (QFileInfo(root).isDir()) setFolder(root);
    });
  }
  void setFolder(const QString &path) {
    folder_ = QDir(path).canonicalPath();
    if (folder_.isEmpty()) folder_ = QDir::currentPath();
    lblFolder->setText(QDir::toNativeSeparators(folder_));
    // The drive box shows the folder's drive.
    if (const std::optional<Drive> d = driveOfPath(folder_)) {
      const QSignalBlocker block(drvDrive);
      drvDrive->setCurrentIndex(drvDrive->findData(d->root));
    }
    DirDirectory->clear();
    QDir dir(folder_);
    if (!dir.isRoot()) DirDirectory->addItem(QStringLiteral(".."));
    DirDirectory->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    refreshFiles();
  }
  void refreshFiles() {
    const int row = filFileName->currentRow();
    filFileName->clear();
    ListingRequest request;
    request.folder = folder_;
    request.pattern = txtSearchSpec->currentText();
    // A name the system cannot reach leads to no file: it is not offered.
    for (const FileRow &r : listFolder(request).rows)
      if (r.nameReachable()) filFileName->addItem(r.name);
    if (filFileName->count() > 0) filFileName->setCurrentRow(std::clamp(row, 0, filFileName->count() - 1));
  }
  QString folder() const { return folder_; }
  QString file() const { return filFileName->currentItem() ? filFileName->currentItem()->text() : QString(); }
  // The folder, one separator, the file.
  QString chosenPath() const {
    const QString f = file();
    return f.isEmpty() ? folder_ : QDir(folder_).filePath(f);
  }

  QComboBox *drvDrive, *txtSearchSpec;
  QListWidget *DirDirectory, *filFileName;
  QLabel *lblFolder;
  bool ignoreDrive = false;

 private:
  QString folder_;
};

frmImage::frmImage(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmImage"));
  setWindowTitle(QStringLiteral("Insert an image "));
  auto *grid = new QGridLayout(this);
  pane = new FileChooserPane({QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.ico"), QStringLiteral("*.*")}, this);
  pane->ignoreDrive = true;
  grid->addWidget(pane, 0, 0, 1, 4);
  const QString kept = g.settings.text(tl::PictureFolder);
  pane->setFolder(!kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::currentPath());
  const QString target = g.settings.text(tl::TargetFolder);
  txtTargetFolder = edit(this, "txtTargetFolder", !target.isEmpty() && QFileInfo(target).isDir() ? target : QDir::currentPath());
  txtTargetFolder->setReadOnly(true);
  cmdSetTargetDir = button(this, "cmdSetTargetDir", QStringLiteral("Target folder"));
  grid->addWidget(cmdSetTargetDir, 1, 0);
  grid->addWidget(txtTargetFolder, 1, 1, 1, 3);
  chkDoCopy = new QCheckBox(QStringLiteral("Copy selected image to this target folder"), this);
  chkDoCopy->setObjectName(QStringLiteral("chkDoCopy"));
  chkDoCopy->setChecked(g.settings.number(tl::CopyImage) == 1);
  chkDeleteSource = new QCheckBox(QStringLiteral("Delete source after copy"), this);
  chkDeleteSource->setObjectName(QStringLiteral("chkDeleteSource"));
  chkDeleteSource->setChecked(g.settings.number(tl::DeleteSource) == 1);
  grid->addWidget(chkDoCopy, 2, 0, 1, 2);
  grid->addWidget(chkDeleteSource, 2, 2, 1, 2);
  txtHeight = edit(this, "txtHeight", QStringLiteral("450"));
  grid->addWidget(new QLabel(QStringLiteral("Image height"), this), 3, 0);
  grid->addWidget(txtHeight, 3, 1);
  cmdOk = button(this, "cmdOk", QStringLiteral("&Ok"));
  cmdOk->setDefault(true);
  cmdView = button(this, "cmdView", QStringLiteral("&View image"));
  cmdHelp = button(this, "cmdHelp", QStringLiteral("&Quick help"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Close"));
  grid->addWidget(cmdOk, 4, 0);
  grid->addWidget(cmdView, 4, 1);
  grid->addWidget(cmdHelp, 4, 2);
  grid->addWidget(cmdCancel, 4, 3);
  const int index = toolState().PictureFileIndex;
  if (index >= 0 && index < pane->filFileName->count()) pane->filFileName->setCurrentRow(index);
  pane->filFileName->installEventFilter(this);
  connect(pane->filFileName, &QListWidget::itemDoubleClicked, this, [this] { cmdOk_Click(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdView, &QPushButton::clicked, this, [this] {
    const QString name = pane->file();
    if (!name.isEmpty()) frmViewImage::showModal(QDir(pane->folder()).filePath(name), this);
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { showQuickHelp(4, this); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSetTargetDir, &QPushButton::clicked, this, [this] { cmdSetTargetDir_Click(); });
  connect(chkDoCopy, &QCheckBox::toggled, this, [this](bool on) { g_.settings.setValue(tl::CopyImage, on ? 1 : 0); });
  connect(chkDeleteSource, &QCheckBox::toggled, this,
          [this](bool on) { g_.settings.setValue(tl::DeleteSource, on ? 1 : 0); });
  resize(640, 480);
  centre(this);
  resize(640, 480);
  pane->ignoreDrive = false;
}

void frmImage::showModal(Pagewright &g, QWidget *parent) {
  frmImage w(g, parent);
  runModal(w);
}

QString frmImage::currentFolder() const { return pane->folder(); }
QString frmImage::currentFile() const { return pane->file(); }

void frmImage::cmdSetTargetDir_Click() {
  g_.settings.setValue(tl::TargetFolder, pane->folder());
  txtTargetFolder->setText(pane->folder());
}

void frmImage::cmdOk_Click() {
  const QString name = pane->file();
  if (name.isEmpty()) return;
  ReplaceSourceSelection(g_, imageElement(name, txtHeight->text()));
  copyPicture(name);
  g_.RecolourActiveDocument();
}

void frmImage::copyPicture(const QString &name) {
  const QString target = g_.settings.text(tl::TargetFolder);
  if (!chkDoCopy->isChecked() || target.isEmpty() || !QFileInfo(target).isDir()) return;
  const QString source = QDir(pane->folder()).filePath(name);
  const QString copy = QDir(target).filePath(name);
  const QFileInfo copyInfo(copy);
  // The picture itself, reached through a link, a hard link or the same
  // folder mounted twice: nothing to copy, and never deleted, for the
  // "copy" would be the only file there is.
  if (copyInfo.exists() && pathsReachOneFile(source, copy)) return;
  if (copyInfo.exists()) {
    if (msgBox(QStringLiteral("A file of this name is already in the target folder :\r\n\r\n") + copy +
                   QStringLiteral("\r\n\r\nDo you wish to replace it ?"),
               mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
      return;
  }
  if (!QFileInfo(source).isFile()) return;
  const WholeCopyResult result = copyWholeFile(source, copy);
  if (result.tooSmall) {
    ReportCopyTooSmall(source, result.sourceSize, copy, result.copiedSize);
    return;
  }
  if (!result.ok) {
    msgBox(QStringLiteral("Cannot copy this file :\r\n\r\n") + source + QStringLiteral("\r\n\r\n") + result.error,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (chkDeleteSource->isChecked()) {
    if (!QFile::remove(source)) ReportFileError(source, true);
    pane->refreshFiles();
  }
}

void frmImage::done(int r) {
  g_.settings.setValue(tl::PictureFolder, pane->folder());
  toolState().PictureFileIndex = std::max(0, pane->filFileName->currentRow());
  QDialog::done(r);
}

bool frmImage::eventFilter(QObject *watched, QEvent *event) {
  if (watched == pane->filFileName && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdOk_Click();
      return true;
    }
    if (key == Qt::Key_Space) {
      cmdView->click();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

frmJava::frmJava(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmJava"));
  setWindowTitle(QStringLiteral("Insert Java script or other HTML file"));
  auto *grid = new QGridLayout(this);
  pane = new FileChooserPane({"*.htm;*.html;*.xhtml", "*.xml", "*.asp", "*.cgi", "*.rtf", "*.*"}, this);
  pane->setFolder(QDir::currentPath());
  grid->addWidget(pane, 0, 0, 1, 2);
  cmdOk = button(this, "cmdOk", QStringLiteral("&Ok"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
  grid->addWidget(cmdOk, 1, 0);
  grid->addWidget(cmdCancel, 1, 1);
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(pane->filFileName, &QListWidget::itemDoubleClicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(560, 420);
  centre(this);
  resize(560, 420);
}

void frmJava::showModal(Pagewright &g, QWidget *parent) {
  frmJava w(g, parent);
  runModal(w);
}

void frmJava::cmdOk_Click() {
  toolState().ChosenInsertFile = pane->chosenPath();
  if (!toolState().ChosenInsertFile.isEmpty()) Host::current().DialogResult = 1;
  accept();
}

// --- Body, division, rule, banner -------------------------------------------------------

frmBody::frmBody(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmBody"));
  setWindowTitle(QStringLiteral("Parameters for body of text"));
  auto *grid = new QGridLayout(this);
  txtBGImage = edit(this, "txtBGImage");
  cmdOpen = button(this, "cmdOpen", QStringLiteral("..."));
  labelled(grid, this, 0, QStringLiteral("Background image"), txtBGImage);
  grid->addWidget(cmdOpen, 0, 2);
  txtBgColor = edit(this, "txtBgColor", QStringLiteral("White"));
  txtLinkColor = edit(this, "txtLinkColor", QStringLiteral("Blue"));
  txtActivLink = edit(this, "txtActivLink", QStringLiteral("DodgeBlue"));
  txtTextColor = edit(this, "txtTextColor", QStringLiteral("Black"));
  txtVisLink = edit(this, "txtVisLink", QStringLiteral("Navy"));
  const std::array<std::pair<const char *, QLineEdit *>, 5> boxes{
      {{"Background colour", txtBgColor}, {"Link colour", txtLinkColor}, {"Active link", txtActivLink},
       {"Text colour", txtTextColor}, {"Visited link", txtVisLink}}};
  for (int i = 0; i < 5; ++i) {
    labelled(grid, this, i + 1, QString::fromUtf8(boxes[i].first), boxes[i].second);
    Picture2[i] = button(this, "Picture2", QStringLiteral("..."));
    Picture2[i]->setProperty("index", i);
    grid->addWidget(Picture2[i], i + 1, 2);
    QLineEdit *box = boxes[i].second;
    connect(Picture2[i], &QPushButton::clicked, this, [this, box] { colourFromPicker(this, box); });
  }
  chkFulLPathForImage = new QCheckBox(QStringLiteral("Enter full path for image file"), this);
  chkFulLPathForImage->setObjectName(QStringLiteral("chkFulLPathForImage"));
  chkFulLPathForImage->setChecked(g.settings.number(tl::FullPathForImage) == 1);
  grid->addWidget(chkFulLPathForImage, 6, 0, 1, 3);
  cmdOk = button(this, "cmdOk", QStringLiteral("Ok"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"));
  grid->addWidget(cmdOk, 7, 1);
  grid->addWidget(cmdCancel, 7, 2);
  connect(chkFulLPathForImage, &QCheckBox::toggled, this,
          [this](bool on) { g_.settings.setValue(tl::FullPathForImage, on ? 1 : 0); });
  connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  centre(this);
}

void frmBody::showModal(Pagewright &g, QWidget *parent) {
  frmBody w(g, parent);
  runModal(w);
}

void frmBody::cmdOpen_Click() {
  const std::optional<QString> path =
      askFile(FileDialogRequest::Open, QStringLiteral("Open"), QStringLiteral("All Files (*.*)|*.*"), QString());
  if (!path) return;
  txtBGImage->setText(chkFulLPathForImage->isChecked() ? QDir::toNativeSeparators(*path) : QFileInfo(*path).fileName());
}

void frmBody::cmdOk_Click() {
  BodyColours c;
  c.image = txtBGImage->text();
  c.background = txtBgColor->text();
  c.text = txtTextColor->text();
  c.link = txtLinkColor->text();
  c.visited = txtVisLink->text();
  c.active = txtActivLink->text();
  ReplaceSourceSelection(g_, bodyTag(c));
  g_.RecolourActiveDocument();
  accept();
}

frmDiv::frmDiv(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmDiv"));
  setWindowTitle(QStringLiteral("Specify text alignment"));
  auto *grid = new QGridLayout(this);
  CoAlign = choices(this, "CoAlign", {"Left", "Center", "Right", "Justify"}, QStringLiteral("Left"));
  labelled(grid, this, 0, QStringLiteral("Alignment"), CoAlign);
  cmdOk = button(this, "cmdOk", QStringLiteral("OK"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"));
  grid->addWidget(cmdOk, 1, 0);
  grid->addWidget(cmdCancel, 1, 1);
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  centre(this);
}

void frmDiv::showModal(Pagewright &g, QWidget *parent) {
  frmDiv w(g, parent);
  runModal(w);
}

void frmDiv::cmdOk_Click() {
  const TagPair t = divisionTags(CoAlign->currentText());
  mdiDocForm *d = tools::activeDoc(g_);
  if (d && d->rtfText->selLength() > 0) WrapSourceSelection(g_, t.open, t.close);
  else ReplaceSourceSelection(g_, t.open + t.close);
  g_.RecolourActiveDocument();
  accept();
}

frmHR::frmHR(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmHR"));
  setWindowTitle(QStringLiteral("Insert horizontal line"));
  auto *grid = new QGridLayout(this);
  CoAlign = choices(this, "CoAlign", {"Left", "Center", "Right"}, QStringLiteral("Center"));
  txtW = edit(this, "txtW", QStringLiteral("50%"));
  txtW->setToolTip(QStringLiteral("Enter value as percentage, e.g. 50%"));
  txtSize = edit(this, "txtSize", QStringLiteral("8"));
  txtSize->setToolTip(QStringLiteral("Enter value in pixels, e.g. 8 "));
  txtColor = edit(this, "txtColor", QStringLiteral("Black"));
  Picture2 = button(this, "Picture2", QStringLiteral("..."));
  Che = new QCheckBox(QStringLiteral("No Shading"), this);
  Che->setObjectName(QStringLiteral("Che"));
  labelled(grid, this, 0, QStringLiteral("Alignment"), CoAlign);
  labelled(grid, this, 1, QStringLiteral("Width"), txtW);
  labelled(grid, this, 2, QStringLiteral("Thickness"), txtSize);
  labelled(grid, this, 3, QStringLiteral("Colour"), txtColor);
  grid->addWidget(Picture2, 3, 2);
  grid->addWidget(Che, 4, 0, 1, 2);
  cmdOk = button(this, "cmdOk", QStringLiteral("OK"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"));
  cmdHelp = button(this, "cmdHelp", QStringLiteral("&Quick help"));
  grid->addWidget(cmdOk, 5, 0);
  grid->addWidget(cmdCancel, 5, 1);
  grid->addWidget(cmdHelp, 5, 2);
  connect(Picture2, &QPushButton::clicked, this, [this] { colourFromPicker(this, txtColor); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { showQuickHelp(3, this); });
  centre(this);
}

void frmHR::showModal(Pagewright &g, QWidget *parent) {
  frmHR w(g, parent);
  runModal(w);
}

void frmHR::cmdOk_Click() {
  ReplaceSourceSelection(g_, ruleTag(txtW->text(), txtSize->text(), txtColor->text(), Che->isChecked(),
                                     CoAlign->currentText()));
  g_.RecolourActiveDocument();
  accept();
}

frmBanner::frmBanner(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBanner"));
  setWindowTitle(QStringLiteral("Parameters for banner"));
  auto *grid = new QGridLayout(this);
  txtBgColor = edit(this, "txtBgColor", QStringLiteral("White"));
  txtTextColor = edit(this, "txtTextColor", QStringLiteral("Black"));
  CoAlign = choices(this, "CoAlign", {"Left", "Center", "Right", "Justify"}, QStringLiteral("Center"));
  txtFontSize = edit(this, "txtFontSize", QStringLiteral("6"));
  txtFontSize->setToolTip(QStringLiteral("Legal values 1 - 9"));
  labelled(grid, this, 0, QStringLiteral("Background colour"), txtBgColor);
  labelled(grid, this, 1, QStringLiteral("Text colour"), txtTextColor);
  labelled(grid, this, 2, QStringLiteral("Alignment"), CoAlign);
  labelled(grid, this, 3, QStringLiteral("Font size"), txtFontSize);
  for (int i = 0; i < 2; ++i) {
    Picture2[i] = button(this, "Picture2", QStringLiteral("..."));
    Picture2[i]->setProperty("index", i);
    grid->addWidget(Picture2[i], i, 2);
    QLineEdit *box = i == 0 ? txtBgColor : txtTextColor;
    connect(Picture2[i], &QPushButton::clicked, this, [this, box] { colourFromPicker(this, box); });
  }
  cmdOk = button(this, "cmdOk", QStringLiteral("OK"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"));
  cmdHelp = button(this, "cmdHelp", QStringLiteral("&Quick help"));
  grid->addWidget(cmdOk, 4, 0);
  grid->addWidget(cmdCancel, 4, 1);
  grid->addWidget(cmdHelp, 4, 2);
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    reject();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { showQuickHelp(6, this); });
  centre(this);
}

bool frmBanner::showModal(QWidget *parent) {
  Host::current().DialogResult = 0;
  frmBanner w(parent);
  runModal(w);
  return Host::current().DialogResult == 1;
}

void frmBanner::cmdOk_Click() {
  auto &b = toolState().BannerSettings;
  b.Align = CoAlign->currentText();
  b.BackColour = txtBgColor->text();
  b.TextColour = txtTextColor->text();
  b.FontSize = bannerFontSize(txtFontSize->text());
  Host::current().DialogResult = 1;
  accept();
}

// --- HTML tables ------------------------------------------------------------------------

frmTables::frmTables(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmTables"));
  setWindowTitle(QStringLiteral("HTML table"));
  auto *outer = new QGridLayout(this);
  auto *gridBox = new QGridLayout;
  gridBox->setSpacing(1);
  for (int i = 0; i < 144; ++i) {
    auto *b = new QPushButton(this);
    b->setObjectName(QStringLiteral("pic_array_%1").arg(i));
    b->setFixedSize(18, 18);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { pic_array_Click(i); });
    pic_array[size_t(i)] = b;
    gridBox->addWidget(b, i / 12, i % 12);
  }
  outer->addWidget(new QLabel(QStringLiteral("Click in box to set rows and columns for table"), this), 0, 0, 1, 4);
  outer->addLayout(gridBox, 1, 0, 1, 4);
  lblRows = new QLabel(QStringLiteral("0"), this);
  lblRows->setObjectName(QStringLiteral("lblRows"));
  lblCols = new QLabel(QStringLiteral("0"), this);
  lblCols->setObjectName(QStringLiteral("lblCols"));
  outer->addWidget(new QLabel(QStringLiteral("Rows"), this), 2, 0);
  outer->addWidget(lblRows, 2, 1);
  outer->addWidget(new QLabel(QStringLiteral("Columns"), this), 2, 2);
  outer->addWidget(lblCols, 2, 3);
  QStringList borders, paddings;
  for (int i = 0; i <= 12; ++i) borders << QString::number(i);
  for (int i = 0; i <= 24; ++i) paddings << QString::number(i);
  const auto numberText = [](const QString &t) { return QString::number(t.trimmed().toInt()); };
  cboBorderStyle = choices(this, "cboBorderStyle", borders, numberText(g.settings.text(tl::TableBorder)));
  cboPaddingStyle = choices(this, "cboPaddingStyle", paddings, numberText(g.settings.text(tl::TablePadding)));
  outer->addWidget(new QLabel(QStringLiteral("Border style"), this), 3, 0);
  outer->addWidget(cboBorderStyle, 3, 1);
  outer->addWidget(new QLabel(QStringLiteral("Cell padding"), this), 3, 2);
  outer->addWidget(cboPaddingStyle, 3, 3);
  QString fontName = g.settings.text(tl::TableFontName);
  if (fontName.isEmpty()) fontName = QStringLiteral("Arial");
  const qint64 fontSize = g.settings.number(tl::TableFontSize);
  lblFontName = new QLabel(fontName, this);
  lblFontName->setObjectName(QStringLiteral("lblFontName"));
  lblFontSize = new QLabel(QString::number(fontSize > 0 ? fontSize : 10), this);
  lblFontSize->setObjectName(QStringLiteral("lblFontSize"));
  outer->addWidget(new QLabel(QStringLiteral("Font name"), this), 4, 0);
  outer->addWidget(lblFontName, 4, 1);
  outer->addWidget(new QLabel(QStringLiteral("Size"), this), 4, 2);
  outer->addWidget(lblFontSize, 4, 3);
  Frame2 = new QFrame(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame2->setFrameShape(QFrame::Box);
  auto *f2 = new QGridLayout(Frame2);
  Frame2Caption = new QLabel(Frame2);
  Frame2Caption->setObjectName(QStringLiteral("Frame2Caption"));
  lblRows2 = new QLabel(Frame2);
  lblRows2->setObjectName(QStringLiteral("lblRows2"));
  lblCols2 = new QLabel(Frame2);
  lblCols2->setObjectName(QStringLiteral("lblCols2"));
  f2->addWidget(Frame2Caption, 0, 0, 1, 2);
  f2->addWidget(lblRows2, 1, 0);
  f2->addWidget(lblCols2, 1, 1);
  outer->addWidget(Frame2, 5, 0, 1, 4);
  cmdSetFont = button(this, "cmdSetFont", QStringLiteral("Choose &font"));
  cmdMake = button(this, "cmdMake", QStringLiteral("&Insert"));
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
  outer->addWidget(cmdSetFont, 6, 0);
  outer->addWidget(cmdMake, 6, 2);
  outer->addWidget(cmdCancel, 6, 3);
  connect(cmdSetFont, &QPushButton::clicked, this, [this] { cmdSetFont_Click(); });
  connect(cmdMake, &QPushButton::clicked, this, [this] { cmdMake_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  CleanUp();
  mdiDocForm *d = tools::activeDoc(g);
  if (d && d->rtfText->selLength() > 0) {
    table_ = readSelectionTable(d->rtfText->selText());
    Frame2Caption->setText(QStringLiteral(" Text selected for table generation "));
    lblRows2->setText(QString::number(table_.rows));
    lblCols2->setText(QString::number(table_.columns));
    Rows = table_.rows;
    Columns = table_.columns;
    markGrid(Rows, Columns);
    useSelection_ = true;
  } else {
    Frame2Caption->setText(QStringLiteral(" No text selected "));
  }
  lblRows->setText(QString::number(Rows));
  lblCols->setText(QString::number(Columns));
  centre(this);
}

bool frmTables::showModal(Pagewright &g, QWidget *parent) {
  frmTables w(g, parent);
  runModal(w);
  return w.inserted;
}

void frmTables::CleanUp() {
  for (QPushButton *b : pic_array) {
    b->setProperty("marked", false);
    swatch(b, palette().color(QPalette::Base));
  }
}

void frmTables::markGrid(int rows, int columns) {
  for (int r = 0; r < std::min(rows, 12); ++r)
    for (int c = 0; c < std::min(columns, 12); ++c) {
      QPushButton *b = pic_array[size_t(r * 12 + c)];
      b->setProperty("marked", true);
      swatch(b, palette().color(QPalette::Highlight));
    }
}

void frmTables::pic_array_Click(int index) {
  CleanUp();
  const int r = index / 12, c = index % 12;
  markGrid(r + 1, c + 1);
  Rows = r + 1;
  Columns = c + 1;
  lblRows->setText(QString::number(Rows));
  lblCols->setText(QString::number(Columns));
}

void frmTables::cmdSetFont_Click() {
  g_.FontChoice.Chosen = 0;
  ShowQuickFontWindow(g_, this);
  if (g_.FontChoice.Chosen != 1) return;
  if (!g_.FontChoice.FontName.isEmpty()) {
    lblFontName->setText(g_.FontChoice.FontName);
    g_.settings.setValue(tl::TableFontName, g_.FontChoice.FontName);
  }
  if (g_.FontChoice.FontSize > 0) {
    lblFontSize->setText(QString::number(g_.FontChoice.FontSize));
    g_.settings.setValue(tl::TableFontSize, g_.FontChoice.FontSize);
  }
}

void frmTables::cmdMake_Click() {
  g_.settings.setValue(tl::TableBorder, cboBorderStyle->currentText());
  g_.settings.setValue(tl::TablePadding, cboPaddingStyle->currentText());
  mdiDocForm *d = tools::activeDoc(g_);
  if (d) {
    d->rtfText->setSelStart(d->rtfText->selStart());
    TableLayout layout;
    layout.rows = Rows;
    layout.columns = Columns;
    layout.fontName = lblFontName->text();
    layout.fontSize = lblFontSize->text();
    layout.padding = cboPaddingStyle->currentText();
    layout.border = cboBorderStyle->currentText();
    const SourceEditStep step(d->rtfText);
    d->rtfText->setSelText(htmlTable(layout, useSelection_ ? &table_ : nullptr));
    inserted = true;
  }
  accept();
}

}  // namespace vh::pagewright
