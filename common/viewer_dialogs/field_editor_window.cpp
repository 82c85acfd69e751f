#include "common/viewer_dialogs/field_editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/widgets/window_helpers.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_markers.h"

namespace vh {

namespace {
bool &paneTypingAid() {
  static bool on = false;
  return on;
}
}  // namespace


namespace {

constexpr int kLinkKind = 1;
constexpr int kEditorMinWidthTwips = 8430, kEditorMinHeightTwips = 5000;
const QString kEditorPlace = QStringLiteral("FieldEditor");
const QString kWebStart = QStringLiteral("http://www.");

QVariant keptField(const char *name, const QVariant &fallback = QVariant()) {
  return Host::current().keptValue(QLatin1String(name), fallback);
}

long keptColour(const char *name, long fallback) { return long(keptField(name, qlonglong(fallback)).toLongLong()); }

void paintSample(QLabel *label, long fore, long back) {
  QPalette p = label->palette();
  if (const auto c = resolveColourValue(fore)) p.setColor(QPalette::WindowText, *c);
  if (const auto c = resolveColourValue(back)) p.setColor(QPalette::Window, *c);
  label->setAutoFillBackground(true);
  label->setPalette(p);
}

// The field the editor opened on stays the text's current field, as the
// field at the caret does: a walk through every field would leave the last
// one current, and the write-back would then replace that one instead.
class KeepCurrentField {
 public:
  explicit KeepCurrentField(TextControl *text) : text_(text), id_(text ? text->fieldCurrent() : 0) {}
  ~KeepCurrentField() {
    if (text_) text_->setFieldCurrent(id_);
  }
  KeepCurrentField(const KeepCurrentField &) = delete;
  KeepCurrentField &operator=(const KeepCurrentField &) = delete;

 private:
  TextControl *text_;
  int id_;
};

void warnSingleFieldOnly(QWidget *parent) {
  msgBox(QStringLiteral("Option only available when editing a single field."), mb::OkOnly | mb::Information, QString(),
         parent);
}

}  // namespace

FieldColours fieldColours(bool link) {
  const long defaultFore = link ? 0xFF0000 : 0x008000, white = 0xFFFFFF;
  FieldColours c{keptColour(link ? "HyperlinkForeColour" : "TextFieldForeColour", defaultFore),
                 keptColour(link ? "HyperlinkBackColour" : "TextFieldBackColour", white)};
  if (c.fore == c.back) c = {defaultFore, white};
  return c;
}

QString coloursUpdatedText(int count) {
  // A text without fields says 0 rather than nothing between the words.
  const QString n = count == 0 ? QStringLiteral("0") : formatNumber(count, QStringLiteral("###,###"));
  return QStringLiteral("Colours updated for ") + n + QStringLiteral(" fields");
}

QString allFieldsHeading(int number, const QString &text) {
  return QStringLiteral("\n- - - [ Field: ") + QString::number(number) + QStringLiteral(":  \"") + text +
         QStringLiteral("\"  ] - - - - - - -\n\n");
}

int fieldSaveFormat(const QString &path) {
  const QString p = path.toUpper();
  if (p.endsWith(QLatin1String(".RTF"))) return textformat::Rtf;
  for (const char *e : {".HTM", ".HTML", ".CGI", ".ASP"})
    if (p.endsWith(QLatin1String(e))) return textformat::Html;
  if (p.endsWith(QLatin1String(".DOCX"))) return textformat::Docx;
  if (p.endsWith(QLatin1String(".DOC"))) return textformat::Doc;
  return textformat::Plain;
}

namespace {
// With host value "FieldDataRich" 1 a text field's data is the entry's rich
// text (the word processor keeps its notes so), else its plain text.
bool richFieldData() { return Host::current().value(QStringLiteral("FieldDataRich"), 0).toInt() == 1; }
QByteArray entryRichText(TextControl &entry) {
  const int start = entry.selStart(), length = entry.selLength();
  entry.setSelLength(0);
  // A field's data is written on one line: so it reads back as it was.
  const QByteArray rtf = rtf::onOneLine(entry.rtfSelText());
  entry.setSelStart(start);
  entry.setSelLength(length);
  return rtf;
}
}  // namespace

frmViewEditField::frmViewEditField(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmViewEditField"));
  setWindowTitle(QStringLiteral("Field"));
  setSizeGripEnabled(true);
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldEditorOpen"), 1);
  markerTools_ = host.value(QStringLiteral("FieldMarkerTools"), 0).toInt() == 1;
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);
  auto *bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("tbToolbar"));
  layout->addWidget(bar);
  auto item = [](QMenu *menu, const QString &caption, const char *keys, std::function<void()> run) {
    QList<QKeySequence> k;
    for (const QString &s : QString::fromLatin1(keys).split(QLatin1Char('|'), Qt::SkipEmptyParts)) k << QKeySequence(s);
    return addWindowMenuCommand(menu, caption, k, std::move(run));
  };
  // Short words on the buttons, what each does in its tip: the bar fits the window.
  auto tool = [bar](const QString &tip, std::function<void()> run, const QString &label = QString()) {
    QAction *a = bar->addAction(label.isEmpty() ? tip : label);
    a->setToolTip(tip);
    connect(a, &QAction::triggered, bar, std::move(run));
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&Save to disk"), "Ctrl+S", [this] { AskSaveFile(); });
  item(file, QStringLiteral("&Help note"), "", [this] { mnuHelp_Click(); });
  file->addSeparator();
  item(file, QStringLiteral("E&xit"), "", [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuWriteBack = item(edit, QStringLiteral("&Write back changes"), markerTools_ ? "F12" : "F8",
                      [this] { mnuWriteBack_Click(); });
  mnuNewField = item(edit, QStringLiteral("Create &new field"), "F9", [this] { mnuNewField_Click(); });
  edit->addSeparator();
  item(edit, QStringLiteral("&Get file for field"), "Ctrl+G", [this] { mnuGetFile_Click(); });
  if (markerTools_) {
    // The word processor keeps the two fonts with the editing commands.
    edit->addSeparator();
    item(edit, QStringLiteral("&Font for link"), "", [this] { mnuFont_Click(); });
    item(edit, QStringLiteral("Font for &edit window"), "", [this] { mnuFontEdit_Click(); });
    edit->addSeparator();
    item(edit, QStringLiteral("&Unicode table"), "Ctrl+U", [this] { mnuCharacterTable_Click(true); });
    item(edit, QStringLiteral("&Ascii table"), "Shift+F6", [this] { mnuCharacterTable_Click(false); });
  }
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("&All fields"), "F5", [this] { mnuAllFields_Click(); });
  if (markerTools_)
    item(view, QStringLiteral("Fields as &endnotes"), "Ctrl+F5", [this] { mnuFieldsAsEndnotes_Click(); });
  item(view, QStringLiteral("Hi&de fields"), markerTools_ ? "Ctrl+Shift+F5" : "Ctrl+F5",
       [this] { mnuHideAllFieldsPane_Click(); });
  view->addSeparator();
  if (!markerTools_) {
    item(view, QStringLiteral("&Font for link"), "", [this] { mnuFont_Click(); });
    item(view, QStringLiteral("Font for &edit window"), "", [this] { mnuFontEdit_Click(); });
    view->addSeparator();
  }
  item(view, QStringLiteral("&Text field colours"), "Ctrl+T", [this] { mnuTextlinkColour_Click(); });
  item(view, QStringLiteral("&Hyperlink colours"), "Ctrl+H", [this] { mnuHyperlinkColour_Click(); });
  item(view, QStringLiteral("&Update colours in text"), "", [this] { mnuUpdateColours_Click(); });

  tool(QStringLiteral("Close this window"), [this] { close(); }, QStringLiteral("Close"));
  tool(QStringLiteral("Help note"), [this] { mnuHelp_Click(); }, QStringLiteral("Help"));
  tool(QStringLiteral("Font for field in text"), [this] { mnuFont_Click(); }, QStringLiteral("Link font"));
  tool(QStringLiteral("Font for edit window"), [this] { mnuFontEdit_Click(); }, QStringLiteral("Note font"));
  tool(QStringLiteral("Colour for text field"), [this] { mnuTextlinkColour_Click(); }, QStringLiteral("Field colour"));
  tool(QStringLiteral("Colour for hyperlink"), [this] { mnuHyperlinkColour_Click(); }, QStringLiteral("Link colour"));
  tool(QStringLiteral("Save list to disk"), [this] { AskSaveFile(); }, QStringLiteral("Save"));
  tool(QStringLiteral("Show all fields in text"), [this] { mnuAllFields_Click(); }, QStringLiteral("All fields"));
  tool(QStringLiteral("Hide all fields"), [this] { mnuHideAllFieldsPane_Click(); }, QStringLiteral("Hide fields"));
  // The last two, larger and coloured, as the buttons below stand for them too.
  tbNewField = tool(QStringLiteral("Create new field"), [this] { mnuNewField_Click(); }, QStringLiteral("Create"));
  tbWriteBack = tool(QStringLiteral("Write back changes"), [this] { mnuWriteBack_Click(); }, QStringLiteral("Write back"));
  for (QAction *a : {tbNewField, tbWriteBack}) {
    if (QWidget *w = bar->widgetForAction(a)) {
      QFont f = w->font();
      f.setBold(true);
      w->setFont(f);
      // The one the window's mode has no use for is greyed, so that it does
      // not look as ready as the other.
      w->setStyleSheet(QStringLiteral("QToolButton { color: #FFFFFF; background: #2E6DB4; padding: 4px 10px; }"
                                      "QToolButton:disabled { color: #F0F0F0; background: #A9B4C2; }"));
    }
  }

  auto *upper = new QGroupBox(this);
  auto *grid = new QGridLayout(upper);
  grid->addWidget(new QLabel(QStringLiteral("Label"), upper), 0, 0);
  txtFieldLabel = objectNamed(new TextControl(upper), "txtFieldLabel");
  txtFieldLabel->setFixedHeight(QFontMetrics(font()).height() * 2);
  grid->addWidget(txtFieldLabel, 0, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Data"), upper), 1, 0);
  txtFieldURL = objectNamed(new QLineEdit(upper), "txtFieldURL");
  txtFieldURL->setFont(QFont(QStringLiteral("Cambria"), 11));
  grid->addWidget(txtFieldURL, 1, 1);
  cmdGetFile = objectNamed(new QPushButton(QStringLiteral("..."), upper), "cmdGetFile");
  cmdGetFile->setToolTip(QStringLiteral("Get file name for link entry"));
  grid->addWidget(cmdGetFile, 1, 2);
  optTextField = objectNamed(new QRadioButton(QStringLiteral("&Text field (RTF file)"), upper), "optTextField");
  optHyperlink =
      objectNamed(new QRadioButton(markerTools_ ? QStringLiteral("&Hyperlink (internet address or file name)")
                                                : QStringLiteral("&Hyperlink (RTF, DOC(x), HTML files)"),
                                   upper),
                  "optHyperlink");
  grid->addWidget(optTextField, 2, 1);
  grid->addWidget(optHyperlink, 3, 1);
  lblText = objectNamed(new QLabel(QStringLiteral("Test"), upper), "lblText");
  lblURL = objectNamed(new QLabel(QStringLiteral("Test"), upper), "lblURL");
  grid->addWidget(lblText, 2, 2);
  grid->addWidget(lblURL, 3, 2);
  layout->addWidget(upper);
  if (markerTools_) {
    auto *markers = new QHBoxLayout;
    auto named = [this](QPushButton *b, const char *name, const QString &tip) {
      b->setObjectName(QLatin1String(name));
      b->setToolTip(tip);
      b->setAutoDefault(false);
      return b;
    };
    txtFieldStart = objectNamed(new QLineEdit(this), "txtFieldStart");
    txtFieldEnd = objectNamed(new QLineEdit(this), "txtFieldEnd");
    cmdTextFieldStart = named(new QPushButton(QStringLiteral("..."), this), "cmdTextFieldStart",
                              QStringLiteral("Character table for the start marker"));
    cmdTextFieldEnd = named(new QPushButton(QStringLiteral("..."), this), "cmdTextFieldEnd",
                            QStringLiteral("Character table for the end marker"));
    cmdRenumberFields = named(new QPushButton(QStringLiteral("&Renumber fields"), this), "cmdRenumberFields",
                              QStringLiteral("Renumber the text fields of the text"));
    cmdConsistency = named(new QPushButton(QStringLiteral("Consistency check"), this), "cmdConsistency",
                           QStringLiteral("Check that the markers stand only in fields"));
    cmdMakeFootntoe = named(new QPushButton(QStringLiteral("Next label"), this), "cmdMakeFootntoe",
                            QStringLiteral("Label of the next note"));
    txtFieldStart->setMaximumWidth(80);
    txtFieldEnd->setMaximumWidth(80);
    txtFieldStart->setText(host.keptValue(QStringLiteral("TextFieldStartMarker"), QStringLiteral("[")).toString());
    txtFieldEnd->setText(host.keptValue(QStringLiteral("TextFieldEndMarker"), QStringLiteral("]")).toString());
    markers->addWidget(new QLabel(QStringLiteral("Text field start"), this));
    markers->addWidget(txtFieldStart);
    markers->addWidget(cmdTextFieldStart);
    markers->addWidget(new QLabel(QStringLiteral("End"), this));
    markers->addWidget(txtFieldEnd);
    markers->addWidget(cmdTextFieldEnd);
    markers->addStretch(1);
    markers->addWidget(cmdMakeFootntoe);
    markers->addWidget(cmdRenumberFields);
    markers->addWidget(cmdConsistency);
    layout->addLayout(markers);
    connect(txtFieldStart, &QLineEdit::textChanged, this,
            [](const QString &t) { Host::current().keepValue(QStringLiteral("TextFieldStartMarker"), t); });
    connect(txtFieldEnd, &QLineEdit::textChanged, this,
            [](const QString &t) { Host::current().keepValue(QStringLiteral("TextFieldEndMarker"), t); });
    connect(cmdRenumberFields, &QPushButton::clicked, this, [this] { mnuRenumberFields_Click(); });
    connect(cmdConsistency, &QPushButton::clicked, this, [this] { mnuConsistency_Click(); });
    connect(cmdMakeFootntoe, &QPushButton::clicked, this, [this] { cmdMakeFootntoe_Click(); });
    auto markerTable = [this](QLineEdit *box) {
      Host &h = Host::current();
      h.setValue(QStringLiteral("SymbolTarget"), 4);
      h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(box));
      h.showCharacterTable();
      h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
      h.setValue(QStringLiteral("SymbolTarget"), 0);
      box->setFocus();
    };
    connect(cmdTextFieldStart, &QPushButton::clicked, this, [this, markerTable] { markerTable(txtFieldStart); });
    connect(cmdTextFieldEnd, &QPushButton::clicked, this, [this, markerTable] { markerTable(txtFieldEnd); });
  }
  auto *buttons = new QHBoxLayout;
  cmdNewField = objectNamed(new QPushButton(QStringLiteral("Create new field"), this), "cmdNewField");
  cmdWriteBack = objectNamed(new QPushButton(QStringLiteral("Write back changes"), this), "cmdWriteBack");
  cmdNewField->setToolTip(QStringLiteral("Create new field"));
  cmdWriteBack->setToolTip(QStringLiteral("Write back changes"));
  buttons->addStretch(1);
  buttons->addWidget(cmdNewField);
  buttons->addWidget(cmdWriteBack);
  layout->addLayout(buttons);
  txtFieldEntry = objectNamed(new TextControl(this), "txtFieldEntry");
  txtAllFields = objectNamed(new TextControl(this), "txtAllFields");
  txtAllFields->hide();
  layout->addWidget(txtFieldEntry, 1);
  layout->addWidget(txtAllFields, 1);

  connect(cmdGetFile, &QPushButton::clicked, this, [this] { mnuGetFile_Click(); });
  connect(cmdNewField, &QPushButton::clicked, this, [this] { mnuNewField_Click(); });
  connect(cmdWriteBack, &QPushButton::clicked, this, [this] { mnuWriteBack_Click(); });
  connect(optTextField, &QRadioButton::toggled, this, [this] { SetEntryState(); });
  connect(txtFieldEntry, &TextControl::Change, this, [this] { altered = true; });
  connect(txtFieldURL, &QLineEdit::textEdited, this, [this] { altered = true; });
  connect(txtFieldLabel, &TextControl::Change, this, [this] { altered = true; });
  connect(txtFieldEntry, &TextControl::KeyDown, this,
          [this](int &k, int &s) { entryKeyDown(*txtFieldEntry, k, s); });
  connect(txtAllFields, &TextControl::KeyDown, this, [this](int &k, int &s) { entryKeyDown(*txtAllFields, k, s); });
  connect(txtFieldLabel, &TextControl::KeyDown, this, [this](int &k, int &s) {
    // The label is one line: a break typed there would split the field in
    // the text over two paragraphs.
    if (k == vk::Enter) {
      k = 0;
      return;
    }
    if (k != vk::F2 || s != (shift::Ctrl | shift::Shift)) return;
    CentreFormOnMain(this, 0);
    k = 0;
  });
  for (TextControl *box : {txtFieldEntry, txtAllFields})
    connect(box, &TextControl::KeyPress, this, [box](int &code) {
      if (!paneTypingAid()) return;
      if (code == '\t') code = 0;
      else if (Host::current().keptValue(QStringLiteral("SmartQuotesWhenTyping"), 0).toInt() == 1)
        code = SmartQuoteAtCaret(*box, code);
    });

  setMinimumSize(twipsToPixels(kEditorMinWidthTwips), twipsToPixels(kEditorMinHeightTwips));
  const TwipsRect place = keptWindowPlacement(kEditorPlace);
  if (place.width > 0 && place.height > 0)
    restoreWindowPlacement(this, place, host.mainWindow());
  else
    resize(minimumSize() * 1.2);
  // The marker tools' row is wider than the editor's least size.
  if (markerTools_) {
    setMinimumWidth(std::max(minimumWidth(), layout->minimumSize().width()));
    resize(std::max(width(), minimumWidth()), height());
  }
  // Opened for the first time, the window is wide enough for its whole tool
  // bar; a smaller place the user chose shows the bar's overflow button.
  if (place.width <= 0 || place.height <= 0) {
    const QMargins m = layout->contentsMargins();
    resize(std::max(width(), m.left() + m.right() + toolBarWholeWidth(bar)), height());
    FitFormIntoWorkArea(host.mainWindow(), this);
  }
  showSamples();
  if (TextControl *text = target()) loadCaret_ = text->selStart();

  const bool hyperlink = host.value(QStringLiteral("FieldEditorKind"), 0).toInt() != 0;
  const bool swapped = host.value(QStringLiteral("FieldKindsSwapped"), 0).toInt() == 1;
  (hyperlink ? optHyperlink : optTextField)->setChecked(true);
  host.setValue(QStringLiteral("NewFieldKind"), hyperlink != swapped ? 0 : 1);
  if (host.value(QStringLiteral("FieldEditMode"), 0).toInt() == 1) {
    txtFieldLabel->setText(host.value(QStringLiteral("FieldEditText")).toString());
    const QString data = host.value(QStringLiteral("FieldEditData")).toString();
    if (hyperlink) {
      txtFieldEntry->setText(QString());
      txtFieldURL->setText(data);
    } else {
      if (richFieldData())
        txtFieldEntry->setNoteSelText(data);
      else
        txtFieldEntry->setSelText(data);
      txtFieldURL->clear();
    }
    mnuNewField->setVisible(false);
    cmdNewField->setEnabled(false);
    cmdNewField->hide();
    mnuWriteBack->setVisible(true);
    cmdWriteBack->setEnabled(true);
    tbNewField->setEnabled(false);
    tbWriteBack->setEnabled(true);
    if (cmdMakeFootntoe) cmdMakeFootntoe->setEnabled(false);
  } else {
    if (hyperlink && txtFieldURL->text().isEmpty()) txtFieldURL->setText(kWebStart);
    const QString label = host.value(QStringLiteral("NewFieldLabel")).toString();
    if (label.isEmpty()) {
      txtFieldLabel->setText(QStringLiteral("(enter name)"));
      txtFieldLabel->selectAll();
    } else {
      txtFieldLabel->setText(label);
    }
    mnuNewField->setVisible(true);
    cmdNewField->setEnabled(true);
    mnuWriteBack->setVisible(false);
    cmdWriteBack->setEnabled(false);
    cmdWriteBack->hide();
    tbNewField->setEnabled(true);
    tbWriteBack->setEnabled(false);
  }
  SetEntryState();
  ApplyWindowStyle(this);
  ApplyMenuFont(menuBar);
  altered = false;
}

void frmViewEditField::showModal(QWidget *parent) {
  frmViewEditField w(parent);
  runModal(w);
}

TextControl *frmViewEditField::target() const {
  return qobject_cast<TextControl *>(Host::current().value(QStringLiteral("FieldTextTarget")).value<QObject *>());
}

QString frmViewEditField::documentOfFields() const {
  const QString named = Host::current().value(QStringLiteral("FieldTextDocument")).toString();
  if (!named.isEmpty()) return named;
  // The secondary text window holding the text knows its file.
  for (QWidget *w = target(); w; w = w->parentWidget())
    if (const auto *window = qobject_cast<const frm_RTF_HTM *>(w))
      return QFileInfo(window->FilePath).isAbsolute() ? window->FilePath : QString();  // not for "Untitled"
  return QString();
}

void frmViewEditField::showSamples() {
  const FieldColours text = fieldColours(false), link = fieldColours(true);
  paintSample(lblText, text.fore, text.back);
  paintSample(lblURL, link.fore, link.back);
}

void frmViewEditField::SetEntryState() {
  const bool hyperlink = optHyperlink->isChecked();
  txtFieldEntry->setEnabled(!hyperlink);
  txtFieldURL->setEnabled(hyperlink);
  cmdGetFile->setEnabled(hyperlink);
  txtFieldLabel->setEnabled(true);
  Host::current().setValue(QStringLiteral("FieldEditorKind"), hyperlink ? 1 : 0);
}

bool frmViewEditField::allFieldsShown() const { return txtAllFields->isVisible() || !txtAllFields->isHidden(); }

bool frmViewEditField::warnIfAllFields() {
  if (txtAllFields->isHidden()) return false;
  warnSingleFieldOnly(this);
  return true;
}

void frmViewEditField::mnuAllFields_Click() {
  if (markerTools_) return showAllFields(false);
  TextControl *text = target();
  const KeepCurrentField kept(text);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  txtFieldEntry->hide();
  txtAllFields->show();
  txtAllFields->setText(QString());
  if (text) {
    for (int id = text->fieldNext(0); id != 0; id = text->fieldNext(id)) {
      text->setFieldCurrent(id);
      txtAllFields->setSelStart(txtAllFields->textLength());
      txtAllFields->setFontName(QStringLiteral("Calibri"));
      txtAllFields->setFontSize(12);
      txtAllFields->setFontBold(0);
      txtAllFields->setFontItalic(0);
      txtAllFields->setSelText(allFieldsHeading(id, text->fieldText()));
      // A field's contents are rich text where the word processor wrote
      // them so: shown formatted, never as their codes.
      const QString data = text->fieldType() == kLinkKind ? text->fieldTypeData() : text->fieldData();
      if (text->fieldType() != kLinkKind)
        txtAllFields->setNoteSelText(data);
      else
        txtAllFields->setSelText(data);
    }
  }
  QApplication::restoreOverrideCursor();
}

void frmViewEditField::mnuHideAllFieldsPane_Click() {
  txtAllFields->hide();
  txtFieldEntry->show();
}

void frmViewEditField::mnuUpdateColours_Click() {
  TextControl *text = target();
  if (!text) return;
  const KeepCurrentField kept(text);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int caret = text->selStart();
  text->setSelStart(0);
  int count = 0;
  QTextCursor group(text->document());
  group.beginEditBlock();
  for (int id = text->fieldNext(0); id != 0; id = text->fieldNext(id)) {
    text->setFieldCurrent(id);
    text->setSelStart(text->fieldStart() - 1);
    text->setSelLength(controlLength(text->fieldText()));
    const FieldColours c = fieldColours(text->fieldType() != 0);
    text->setTextBkColor(c.back);
    text->setForeColor(c.fore);
    ++count;
  }
  group.endEditBlock();
  text->setSelStart(caret);
  QApplication::restoreOverrideCursor();
  msgBox(coloursUpdatedText(count), mb::OkOnly | mb::Information, QString(), this);
}

namespace {
// The colours dialog: false when it was cancelled; the colours chosen in
// fore and back.
bool askFieldColours(long &fore, long &back) {
  Host &host = Host::current();
  host.DialogResult = -1;
  host.setValue(QStringLiteral("ColourApplyMode"), 0);
  host.showTextColoursDialog();
  if (host.DialogResult < 0) return false;
  // While the field editor is open the dialog leaves its choice in the text
  // colours, not in the last colours.
  // The dialog's "text colour only" (4) and "background only" (2) keep the
  // other colour as it was.
  const int mode = host.value(QStringLiteral("ColourApplyMode"), 0).toInt();
  if (mode != 2) fore = long(host.value(QStringLiteral("TextForeColour"), qlonglong(fore)).toLongLong());
  if (mode != 4) back = long(host.value(QStringLiteral("TextBackColour"), qlonglong(back)).toLongLong());
  return true;
}
}  // namespace

void frmViewEditField::mnuTextlinkColour_Click() {
  long fore = fieldColours(false).fore, back = fieldColours(false).back;
  if (!askFieldColours(fore, back)) return;
  Host::current().keepValue(QStringLiteral("TextFieldForeColour"), qlonglong(fore));
  Host::current().keepValue(QStringLiteral("TextFieldBackColour"), qlonglong(back));
  showSamples();
}

void frmViewEditField::mnuHyperlinkColour_Click() {
  long fore = fieldColours(true).fore, back = fieldColours(true).back;
  if (!askFieldColours(fore, back)) return;
  Host::current().keepValue(QStringLiteral("HyperlinkForeColour"), qlonglong(fore));
  Host::current().keepValue(QStringLiteral("HyperlinkBackColour"), qlonglong(back));
  showSamples();
}

bool frmViewEditField::AskSaveFile() {
  Host &host = Host::current();
  // Where the program says so, the name offered is the field text saved
  // last, never the document a text window opened, which a field's text
  // would replace.
  const QString kept = host.value(QStringLiteral("FieldTextKeptApart"), 0).toInt() == 1 ? QStringLiteral("FieldTextFile")
                                                                                       : QStringLiteral("TextWindowFile");
  const bool all = !txtAllFields->isHidden();
  const std::optional<QString> chosen = pickTextWindowFile(
      {true,
       markerTools_ ? QStringLiteral("RTF/Word files|*.rtf;*.doc;*.docx")
                    : QStringLiteral("All files (*.*)|*.*|RTF files (*.rtf)|*.rtf"),
       QStringLiteral("Save text to disk ") + (all ? QStringLiteral(" (all fields)") : QStringLiteral(" (single field)")),
       host.value(kept).toString(), QString(), true});
  if (!chosen || chosen->isEmpty()) return false;
  // One field's text written over the document the field is in would
  // replace that document on disk behind its window's back.
  if (const QString document = documentOfFields(); pathsReachOneFile(*chosen, document)) {
    msgBox(joinLines({QStringLiteral("The field's text cannot be saved over the document it is in:"), QString(),
                      QDir::toNativeSeparators(*chosen), QString(), QStringLiteral("Choose another name for it.")}),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  // Nor, in the word processor, over another text it holds open: its
  // window would still show, and save again, what is no longer on the disk.
  if (markerTools_)
    for (const LoadedDocumentInfo &open : host.loadedDocuments())
      if (QFileInfo(open.path).isAbsolute() && pathsReachOneFile(*chosen, open.path)) {
        msgBox(joinLines({QStringLiteral("The field's text cannot be saved over a text open in the program:"), QString(),
                          QDir::toNativeSeparators(*chosen), QString(), QStringLiteral("Choose another name for it.")}),
               mb::OkOnly | mb::Exclamation, QString(), this);
        return false;
      }
  host.setValue(kept, *chosen);
  TextControl &shown = all ? *txtAllFields : *txtFieldEntry;
  QString why;
  auto error = connect(&shown, &TextControl::Error, this, [&why](int, const QString &d) { why = d; });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int format = fieldSaveFormat(*chosen);
  const int page[] = {shown.pageWidth(),  shown.pageHeight(), shown.pageMarginL(),
                      shown.pageMarginT(), shown.pageMarginR(), shown.pageMarginB()};
  for (int i = 0; i < 6; ++i) shown.setLoadSaveAttribute(i, page[i]);
  PrepareTextControlSave(shown, format);
  const bool saved = shown.save(*chosen, format);
  QApplication::restoreOverrideCursor();
  disconnect(error);
  if (!saved) {
    // A failed save is said, and the caption keeps the file it had.
    msgBox(joinLines({QStringLiteral("The text was not saved to this file:"), QString(), *chosen, QString(), why}),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  altered = false;
  setWindowTitle(QStringLiteral("File: ") + *chosen);
  return true;
}

void frmViewEditField::mnuHelp_Click() {
  if (markerTools_) {
    msgBox(joinLines({QStringLiteral("N.B.: Text fields can only be saved with RTF files."), QString(),
                      QStringLiteral("Hyperlink fields are saved in RTF, DOC, DOCX and HTML files."),
                      QStringLiteral("These can point to a file which is loaded on clicking a field.")}),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  // The file manager's note counts XHTML among the pages that keep links.
  const bool xhtml = Host::current().value(QStringLiteral("FieldHelpNamesXhtml"), 0).toInt() == 1;
  msgBox(joinLines({QStringLiteral("N.B.: Text fields are only be saved in RTF files."),
                    QStringLiteral("Hyperlink fields are saved in RTF, DOC, DOCX and ") +
                        (xhtml ? QStringLiteral("(X)HTML") : QStringLiteral("HTML")) + QStringLiteral(" files."),
                    QStringLiteral("These fields can point to a file which can loaded when clicking on the field.")}),
         mb::OkOnly | mb::Information, QString(), this);
}

bool frmViewEditField::mnuWriteBack_Click() {
  if (!writeBack()) return false;
  closing_ = true;
  close();
  return true;
}

QString frmViewEditField::labelText() const {
  // Pasted lines stand side by side, as in a one-line box.
  QString label = txtFieldLabel->text();
  label.replace(QLatin1String("\r\n"), QLatin1String(" "));
  for (QChar &c : label)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x2028) || c == QChar(0x2029))
      c = QLatin1Char(' ');
  return label.trimmed();
}

bool frmViewEditField::writeBack() {
  if (warnIfAllFields()) return false;
  TextControl *text = target();
  const int id = text ? text->fieldCurrent() : 0;
  if (!text || id == 0) {
    // Nothing to write into: the edits stay here.
    msgBox(QStringLiteral("Cursor not within a field."), mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  QString label = labelText();
  if (label.isEmpty()) {
    if (!markerTools_) {
      msgBox(QStringLiteral("A field needs a label: enter the text the field shows."), mb::OkOnly | mb::Exclamation,
             QString(), this);
      return false;
    }
    // The word processor names a field left without a label by its number.
    label = QStringLiteral("Field ") + QString::number(id);
  }
  const int entryCaret = txtFieldEntry->selStart();
  text->setFieldCurrent(id);
  // A link to a target of the text (kind 2) or a form field keeps its kind
  // and the data the editor does not show: written back as a plain link it
  // would no longer lead anywhere, or no longer be a form.
  const int oldKind = text->fieldType();
  const bool ownKind = oldKind != 0 && oldKind != kLinkKind;
  const QString oldData = text->fieldData();
  // The replacement is one step to undo.
  QTextCursor group(text->document());
  group.beginEditBlock();
  // The new field is made before the old one goes: a field that cannot be
  // made leaves the old one as it was.
  text->setSelStart(text->fieldStart() - 1);
  text->setSelLength(0);
  if (const QString name = keptField("LinkFontName").toString(); !name.isEmpty()) text->setFontName(name);
  const double size = keptField("LinkFontSize", 0).toDouble();
  if (size > 0) text->setFontSize(size);
  text->setFontBold(keptField("LinkFontBold", 0).toInt() == 1 ? 1 : 0);
  const int newId = text->fieldInsert(QString());
  if (newId == 0) {
    group.endEditBlock();
    msgBox(QStringLiteral("The field could not be written back: it is left as it was."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return false;
  }
  text->setFieldCurrent(newId);
  text->setFieldText(label);
  text->setSelStart(text->fieldStart() - 1);
  // In the text's positions, which count a character beyond the basic
  // plane once: the look goes to the field's own letters only.
  text->setSelLength(controlLength(label));
  if (optHyperlink->isChecked()) {
    const QString address = txtFieldURL->text().trimmed();
    text->setFieldType(ownKind ? oldKind : kLinkKind);
    text->setFieldTypeData(address);
    if (ownKind) text->setFieldData(oldData);
    text->setTextBkColor(fieldColours(true).back);
    text->setForeColor(fieldColours(true).fore);
    if (!ownKind && !address.isEmpty() && QFileInfo(address).isFile()) {
      text->setFieldData(address);
      text->setFieldTypeData(address);
    }
  } else {
    text->setFieldType(0);
    text->setFieldTypeData(label);
    text->setFieldData(richFieldData() ? QString::fromUtf8(entryRichText(*txtFieldEntry)) : txtFieldEntry->text());
    text->setTextBkColor(fieldColours(false).back);
    text->setForeColor(fieldColours(false).fore);
  }
  const int offset = keptField("SubSuperOffset", 60).toInt();
  const int baseline = keptField("LinkBaseline", 0).toInt();
  text->setBaseLine(baseline == 1 ? offset : baseline == 2 ? -offset : 0);
  // Now the old field and its text go; the new one stands just before it.
  text->setFieldCurrent(id);
  text->fieldDelete(false);
  text->setFieldCurrent(newId);
  text->setSelStart(text->fieldStart() - 1);
  text->setSelLength(0);
  group.endEditBlock();
  text->setDataChanged(true);
  Host::current().setValue(QStringLiteral("NewFieldLabel"), label);
  altered = false;
  txtFieldEntry->setSelStart(entryCaret);
  Host::current().DialogResult = 1;
  return true;
}

void frmViewEditField::mnuNewField_Click() {
  if (!handBackNewField()) return;
  closing_ = true;
  close();
}

bool frmViewEditField::handBackNewField() {
  if (warnIfAllFields()) return false;
  Host &host = Host::current();
  const bool swapped = host.value(QStringLiteral("FieldKindsSwapped"), 0).toInt() == 1;
  const QString label = labelText();
  if (label.isEmpty() || label == QLatin1String("(enter name)")) {
    msgBox(QStringLiteral("A field needs a label: enter the text the field shows."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return false;
  }
  if (optHyperlink->isChecked()) {
    host.setValue(QStringLiteral("NewFieldKind"), swapped ? 1 : 0);
    host.setValue(QStringLiteral("NewFieldLink"), txtFieldURL->text().trimmed());
    host.DialogResult = swapped ? 1 : 0;
  } else {
    host.setValue(QStringLiteral("NewFieldKind"), swapped ? 0 : 1);
    host.DialogResult = swapped ? 0 : 1;
  }
  host.setValue(QStringLiteral("NewFieldData"), txtFieldEntry->text());
  if (richFieldData()) host.setValue(QStringLiteral("NewFieldRtf"), entryRichText(*txtFieldEntry));
  host.setValue(QStringLiteral("NewFieldLabel"), label);
  altered = false;
  return true;
}

void frmViewEditField::mnuGetFile_Click() {
  const QString before = QDir::currentPath();
  const std::optional<QString> chosen =
      pickTextWindowFile({false, QStringLiteral("All files (*.*)|*.*"),
                          markerTools_ ? QStringLiteral("Select file") : QStringLiteral("Get file to load"), QString(),
                          QString(), true});
  QDir::setCurrent(before);
  if (!chosen || chosen->isEmpty()) return;
  txtFieldURL->setText(*chosen);
  altered = true;
}

void frmViewEditField::mnuFont_Click() {
  if (warnIfAllFields()) return ClearFontStyleFlags();
  Host &host = Host::current();
  host.setValue(QStringLiteral("QuickFontApplied"), 0);
  host.setValue(QStringLiteral("QuickFontName"), keptField("LinkFontName"));
  host.setValue(QStringLiteral("QuickFontSize"), keptField("LinkFontSize"));
  // The quick font dialog opens on the link font and its raised or lowered
  // place, and hands its choice back in the same style flags (entry 4
  // superscript, 5 subscript).
  const int baseline = keptField("LinkBaseline", 0).toInt();
  host.setValue(QStringLiteral("FontStyleFlags"), QVariantList{0, 0, 0, 0, baseline == 1 ? 1 : 0, baseline == 2 ? 1 : 0});
  const double keptSize = keptField("LinkFontSize", 0).toDouble();
  host.setValue(QStringLiteral("CurrentFontInfo"),
                QStringList{keptField("LinkFontName").toString(), keptSize > 0 ? QString::number(keptSize) : QString()});
  host.showQuickFontDialog();
  if (host.value(QStringLiteral("QuickFontApplied"), 0).toInt() == 1) {
    const QString name = host.value(QStringLiteral("QuickFontName")).toString();
    if (!name.isEmpty()) host.keepValue(QStringLiteral("LinkFontName"), name);
    const double size = host.value(QStringLiteral("QuickFontSize"), 0).toDouble();
    if (size > 0) host.keepValue(QStringLiteral("LinkFontSize"), size);
    const QVariantList flags = host.value(QStringLiteral("FontStyleFlags")).toList();
    const bool up = flags.value(4).toInt() != 0, down = flags.value(5).toInt() != 0;
    host.keepValue(QStringLiteral("LinkBaseline"), up && !down ? 1 : down && !up ? 2 : 0);
  }
  ClearFontStyleFlags();
}

void frmViewEditField::mnuFontEdit_Click() {
  if (warnIfAllFields()) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("QuickFontApplied"), 0);
  if (markerTools_) {
    // The dialog opens on the selection's own styles.
    TextControl &t = *txtFieldEntry;
    const int base = t.baseLine();
    host.setValue(QStringLiteral("FontStyleFlags"),
                  QVariantList{t.fontBold() == 1 ? 1 : 0, t.fontItalic() == 1 ? 1 : 0, t.fontUnderline() == 1 ? 1 : 0,
                               t.fontStrikethru() == 1 ? 1 : 0, base > 0 ? 1 : 0, base < 0 ? 1 : 0});
  }
  host.showQuickFontDialog();
  if (host.value(QStringLiteral("QuickFontApplied"), 0).toInt() != 1) return ClearFontStyleFlags();
  if (markerTools_) {
    // The word processor formats the note's selection with the whole choice.
    TextControl &t = *txtFieldEntry;
    text_editor::ApplyQuickFontChoice(t);
    if (host.value(QStringLiteral("QuickFontAttrIndex")).toInt() == 1 && t.selLength() > 0) t.setTextBkColor(0xFFFFFF);
    altered = true;
    ClearFontStyleFlags();
    t.setFocus();
    return;
  }
  // The entry shows the font chosen for it.
  QFont f = txtFieldEntry->editor()->document()->defaultFont();
  const QString name = host.value(QStringLiteral("QuickFontName")).toString();
  if (!name.isEmpty()) f.setFamily(name);
  const double size = host.value(QStringLiteral("QuickFontSize"), 0).toDouble();
  if (size > 0) f.setPointSizeF(size);
  txtFieldEntry->editor()->document()->setDefaultFont(f);
}

void frmViewEditField::SwapCharacters(TextControl &box) {
  if (SwapCharactersAtCaret(box)) altered = true;
}

void frmViewEditField::setPaneTypingAid(bool on) { paneTypingAid() = on; }

void frmViewEditField::entryKeyDown(TextControl &box, int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  bool swallow = true;
  const bool entry = &box == txtFieldEntry;
  if (entry && key == vk::Enter && s == (Ctrl | Shift)) {
    // The word processor types its first key-press string there.
    const QString typed = markerTools_ ? Host::current().keptValue(QStringLiteral("CtrlShiftReturnText")).toString()
                                       : QString(36, QLatin1Char('+'));
    box.setSelText(typed + QStringLiteral("\r\n"));
    altered = true;
  } else if (is('S', Ctrl) || is(vk::F12, Ctrl)) {
    AskSaveFile();
  } else if (!entry && markerTools_ && (is(vk::Tab, 0) || is(vk::Tab, Shift) || is(vk::Tab, Ctrl | Alt))) {
    // The listing is laid out in tabs: there every Tab types one.
    box.setSelText(QStringLiteral("\t"));
  } else if (!entry && is(vk::Tab, Shift)) {
    txtFieldURL->setFocus();
  } else if (is('A', Ctrl)) {
    box.selectAll();
  } else if (entry && is('V', Ctrl)) {
    altered = true;
    swallow = false;
  } else if (entry && key == 'V' && (s == (Ctrl | Shift) || (s & Alt))) {
    Host &host = Host::current();
    host.DialogResult = 0;
    host.showClipboardViewer();
    altered = true;
  } else if (entry && is('Y', Ctrl) && !markerTools_ &&
             Host::current().value(QStringLiteral("FieldEntryToStorage"), 0).toInt() == 2) {
    // The file manager's cumulative clipboard takes the selection as rich
    // text and gives nothing back into the box.
    showStorageAreaFor(-1, box);
    box.setFocus();
  } else if (entry && is('Y', Ctrl) &&
             Host::current().value(QStringLiteral("FieldEntryToStorage"), 0).toInt() == 1) {
    Host &host = Host::current();
    host.setValue(QStringLiteral("ClipDepositPlainText"), box.selText());
    host.showStorageArea();
    box.setFocus();
  } else if (is('F', Ctrl) || is('R', Ctrl)) {
    FindReplaceDialog::run(box, this);
  } else if (is(vk::F3, Ctrl)) {
    box.setControlChars(!box.controlChars());
  } else if (is('S', Alt)) {
    SwapCharacters(box);
  } else if (markerTools_ && is('1', Ctrl) && entry) {
    mnuFontEdit_Click();
  } else if (markerTools_ && is('0', Ctrl) && entry) {
    if (FontDialog::run(box, this)) altered = true;
  } else if (markerTools_ && s > Ctrl && (key == 'I' || key == 'B' || key == 'U')) {
    if (key == 'I') box.setFontItalic(box.fontItalic() ? 0 : 1);
    if (key == 'B') box.setFontBold(box.fontBold() ? 0 : 1);
    if (key == 'U') box.setFontUnderline(box.fontUnderline() ? 0 : 1);
    altered = true;
  } else if (markerTools_ && is('J', Ctrl)) {
    RunTextEditor();
  } else if (markerTools_ && is(vk::F2, Ctrl | Shift)) {
    CentreFormOnMain(this, 0);
  } else if (markerTools_ && is('D', Ctrl | Alt)) {
    ToggleDesktop();
  } else if (markerTools_ && is('X', Ctrl | Alt)) {
    ExploreFolder(Host::current().folderOfActiveText(), this);
  } else if (markerTools_ && is('Y', Ctrl)) {
    // The storage area only keeps what it is handed: nothing of it comes
    // back into the editor's boxes.
    showStorageAreaFor(-1, box);
    box.setFocus();
  } else if (key == vk::Tab && s == 0 && box.selLength() > 0) {
    // A tab would replace the selection.
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
}

bool frmViewEditField::eventFilter(QObject *watched, QEvent *event) { return QDialog::eventFilter(watched, event); }

void frmViewEditField::reject() {
  // Through closeEvent, so an altered field is never dropped unasked;
  // closeEvent itself ends in here.
  if (inCloseEvent_) return QDialog::reject();
  close();
}

void frmViewEditField::closeEvent(QCloseEvent *event) {
  Host &host = Host::current();
  if (!closing_ && altered) {
    txtFieldEntry->show();
    const int answer =
        msgBox(QStringLiteral("Write back changes to field?"), mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) {
      event->ignore();
      return;
    }
    // Yes keeps what was typed: written into the field, or a new field
    // handed to the caller.  The listing of all fields would refuse that
    // as a command on one field, so the field's own entry comes back first.
    if (answer == mb::Yes) {
      mnuHideAllFieldsPane_Click();
      const bool kept = host.value(QStringLiteral("FieldEditMode"), 0).toInt() == 1 ? writeBack() : handBackNewField();
      if (!kept) {
        event->ignore();
        return;
      }
    }
  }
  host.setValue(QStringLiteral("FieldEditorKind"), optTextField->isChecked() ? 0 : 1);
  host.setValue(QStringLiteral("FieldEditorOpen"), 0);
  keepWindowPlacement(this, kEditorPlace);
  event->accept();
  inCloseEvent_ = true;
  QDialog::closeEvent(event);
  inCloseEvent_ = false;
}

void frmViewEditField::restoreDocumentCaret() {
  if (TextControl *text = target()) {
    text->setSelStart(std::min(loadCaret_, text->textLength()));
    text->setSelLength(0);
  }
}

void frmViewEditField::mnuRenumberFields_Click() {
  TextControl *text = target();
  if (!text) return;
  const KeepCurrentField kept(text);
  Host &host = Host::current();
  // The markers come from the first text field's label.
  QString label;
  for (int id = text->fieldNext(0); id; id = text->fieldNext(id)) {
    text->setFieldCurrent(id);
    if (text->fieldType() == 0) {
      label = text->fieldText();
      break;
    }
  }
  if (!label.isNull()) {
    FieldLabelParts parts;
    if (!splitFieldLabel(label, &parts)) {
      msgBox(QStringLiteral("No digits in text fields; renumbering cancelled."), mb::OkOnly | mb::Information,
             QString(), this);
      return;
    }
    if (parts.start.isEmpty()) {
      // A start marker of nothing would be found at every character.
      msgBox(QStringLiteral("The first text field's label (\"") + label +
                 QStringLiteral("\") has no start marker before its number; renumbering cancelled."),
             mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
    host.keepValue(QStringLiteral("TextFieldStartMarker"), parts.start);
    host.keepValue(QStringLiteral("TextFieldEndMarker"), parts.end);
    if (msgBox(joinLines({QStringLiteral("Renumber all text fields in current text?"), QString(),
                          QStringLiteral("Tip: do a Consistency Check [Ctrl-K] before proceeding")}),
               mb::YesNo | mb::Question, QString(), this) != mb::Yes)
      return;
    const bool perSection = host.keptValue(QStringLiteral("FieldRenumberPerSection"), 0).toInt() == 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FieldRenumbering done = renumberTextFields(*text, parts.start, parts.end, perSection);
    QApplication::restoreOverrideCursor();
    if (done.renumbered > 0) text->setDataChanged(true);
    if (done.stoppedAt >= 0) {
      // The renumbering is not complete: say so, and where.
      msgBox(joinLines({QString::number(done.renumbered) + QStringLiteral(" fields renumbered."), QString(),
                        QStringLiteral("Renumbering stopped at character ") + QString::number(done.stoppedAt + 1) +
                            QStringLiteral(": the start marker \"") + parts.start +
                            QStringLiteral("\" stands there outside a field.")}),
             mb::OkOnly | mb::Exclamation, QString(), this);
      text->setSelStart(done.stoppedAt);
      text->setSelLength(int(parts.start.size()));
      host.DialogResult = 0;
      return;
    }
  }
  msgBox(QStringLiteral("Renumbering completed."), mb::OkOnly | mb::Information, QString(), this);
  restoreDocumentCaret();
}

bool frmViewEditField::mnuConsistency_Click() {
  TextControl *text = target();
  if (!text) return true;
  const KeepCurrentField kept(text);
  const QString start = txtFieldStart ? txtFieldStart->text() : QString();
  const QString end = txtFieldEnd ? txtFieldEnd->text() : QString();
  int hit = -1;
  bool isEnd = false;
  if (!start.isEmpty() && !end.isEmpty()) {
    if (msgBox(joinLines({QStringLiteral("Check text for consistent use of anchor markers?"), QString(),
                          QStringLiteral("Left margin: \"") + start + QStringLiteral("\"   Right margin: \"") + end +
                              QLatin1Char('"')}),
               mb::YesNo | mb::Question, QString(), this) != mb::Yes)
      return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hit = markerOutsideField(*text, start, end, &isEnd);
    QApplication::restoreOverrideCursor();
  }
  if (hit < 0) {
    msgBox(QStringLiteral("No field marker inconsistencies found."), mb::OkOnly | mb::Information, QString(), this);
    restoreDocumentCaret();
    return true;
  }
  msgBox((isEnd ? QStringLiteral("Right margin  \"") + end : QStringLiteral("Left margin  \"") + start) +
             QStringLiteral("\"  found outside a field."),
         mb::OkOnly | mb::Exclamation, QString(), this);
  text->setSelStart(hit);
  text->setSelLength(0);
  text->editor()->ensureCursorVisible();
  // An altered field is asked about as at any closing.
  close();
  return false;
}

void frmViewEditField::cmdMakeFootntoe_Click() {
  TextControl *text = target();
  if (!text || !txtFieldStart) return;
  const KeepCurrentField kept(text);
  const QString label = nextFieldLabel(*text, loadCaret_, txtFieldStart->text(), txtFieldEnd->text());
  if (!label.isEmpty()) txtFieldLabel->setText(label);
  restoreDocumentCaret();
}

void frmViewEditField::mnuFieldsAsEndnotes_Click() { showAllFields(true); }

void frmViewEditField::showAllFields(bool endnotes) {
  TextControl *text = target();
  const KeepCurrentField kept(text);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  txtFieldEntry->hide();
  txtAllFields->show();
  txtAllFields->setText(QString());
  const int tab = std::max(Host::current().keptValue(QStringLiteral("TabWidthDefault"), 567).toInt(), 1);
  QList<int> stops;
  for (int i = 1; i <= 14; ++i) stops << i * tab;
  auto plainLook = [this](double size, bool bold) {
    txtAllFields->setFontName(QStringLiteral("Cambria"));
    txtAllFields->setFontSize(size);
    txtAllFields->setFontBold(bold ? 1 : 0);
    txtAllFields->setFontItalic(0);
  };
  txtAllFields->setTabPos(stops);
  plainLook(12, false);
  if (endnotes) {
    txtAllFields->setSelText(QStringLiteral("\n"));
    plainLook(14, true);
    // Blank, the heading is "Notes", as the anchors' entry dialog makes it.
    QString heading = Host::current().keptValue(QStringLiteral("NoteSectionHeading")).toString();
    if (heading.trimmed().isEmpty()) heading = QStringLiteral("Notes");
    txtAllFields->setSelText(heading);
    plainLook(12, false);
    txtAllFields->setSelText(QStringLiteral("\n"));
  }
  const QString start = txtFieldStart ? txtFieldStart->text() : QString();
  const QString end = txtFieldEnd ? txtFieldEnd->text() : QString();
  if (text) {
    const int caret = text->selStart(), length = text->selLength();
    for (int id = text->fieldNext(0); id != 0; id = text->fieldNext(id)) {
      text->setFieldCurrent(id);
      if (text->fieldType() == kLinkKind) continue;
      txtAllFields->setSelStart(txtAllFields->textLength());
      plainLook(12, false);
      const QString data = text->fieldData();
      QString label = text->fieldText();
      if (!endnotes) {
        txtAllFields->setSelText(allFieldsHeading(id, label));
      } else {
        txtAllFields->setIndentL(0);
        txtAllFields->setIndentFL(0);
        if (!start.isEmpty() && label.startsWith(start)) label = label.mid(start.size());
        if (!end.isEmpty() && label.endsWith(end)) label.chop(end.size());
        txtAllFields->setSelText(QStringLiteral("\n") + label + QLatin1Char('\t'));
      }
      const int noteFrom = txtAllFields->selStart();
      txtAllFields->setNoteSelText(data);
      if (endnotes) {
        // The number hangs in the margin, the note beside it.
        const int noteTo = txtAllFields->textLength();
        txtAllFields->setSelStart(std::max(noteFrom - 1, 0));
        txtAllFields->setSelLength(std::max(noteTo - noteFrom + 1, 0));
        txtAllFields->setIndentL(tab);
        txtAllFields->setIndentFL(-tab);
        txtAllFields->setAlignment(4);
        txtAllFields->setSelStart(txtAllFields->textLength());
        txtAllFields->setSelLength(0);
      }
    }
    text->setSelStart(caret);
    text->setSelLength(length);
  }
  txtAllFields->setSelStart(0);
  txtAllFields->setDataChanged(false);
  txtAllFields->setFocus();
  QApplication::restoreOverrideCursor();
}

void frmViewEditField::mnuCharacterTable_Click(bool unicode) {
  TextControl *box = txtAllFields->isHidden() ? txtFieldEntry : txtAllFields;
  Host &h = Host::current();
  if (unicode) {
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(box));
    h.showUnicodeTable();
    h.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
  } else {
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(box));
    h.showCharacterTable();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  }
  box->setFocus();
}

bool EditFieldInEditor(TextControl &text, int fieldId, QWidget *parent) {
  Q_UNUSED(parent);
  Host &host = Host::current();
  text.setFieldCurrent(fieldId);
  if (text.fieldStart() <= 0) return false;
  // The editor takes the field it is on from the caret's place too.
  text.setSelStart(text.fieldStart());
  text.setSelLength(0);
  text.setFieldCurrent(fieldId);
  const int before = text.document()->revision();
  host.setValue(QStringLiteral("FieldText"), text.fieldText());
  host.setValue(QStringLiteral("FieldNumber"), QString::number(fieldId));
  host.setValue(QStringLiteral("FieldType"), text.fieldType());
  host.setValue(QStringLiteral("FieldData"), text.fieldType() != 0 ? text.fieldTypeData() : text.fieldData());
  host.setValue(QStringLiteral("FieldEditMode"), 1);
  host.DialogResult = 0;
  if (!host.showSharedWindow(QStringLiteral("ViewEditField"))) {
    host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&text));
    host.setValue(QStringLiteral("FieldEditorKind"), text.fieldType() != 0 ? 1 : 0);
    host.setValue(QStringLiteral("FieldEditText"), text.fieldText());
    host.setValue(QStringLiteral("FieldEditData"), host.value(QStringLiteral("FieldData")));
    host.DialogResult = -1;
    if (!host.showSharedWindow(QStringLiteral("FieldEditor"))) return false;
    host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  }
  return text.document()->revision() != before;
}

void installSharedFieldWindows(Host &host) {
  auto parent = [] { return ActiveModalOr(Host::current().mainWindow()); };
  host.setSharedWindow(QStringLiteral("FieldEditor"), [parent] { frmViewEditField::showModal(parent()); });
  host.setSharedWindow(QStringLiteral("FieldContents"), [parent] { frmShowFieldContents::showForHost(parent()); });
}

}  // namespace vh
