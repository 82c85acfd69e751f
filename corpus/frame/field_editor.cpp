#include "corpus/frame/field_editor.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/field_list_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/settings_window.h"

namespace vh::corpus {

FieldEditValues &fieldEditValues() {
  static FieldEditValues values;
  return values;
}

frmViewEditField::frmViewEditField(TextControl &editor, CorpusSettings &settings, QWidget *parent)
    : QDialog(parent), editor_(editor), settings_(settings) {
  setObjectName(QStringLiteral("frmViewEditField"));
  FieldEditValues &v = fieldEditValues();
  const bool editing = v.FieldEditMode == 1;
  setWindowTitle(editing ? QStringLiteral("Edit field") : QStringLiteral("New field"));

  auto *menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  QList<QPushButton *> buttons;
  auto item = [&](QMenu *menu, const char *caption, const char *name, const char *key, void (frmViewEditField::*run)()) {
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (*key) {
      a->setShortcut(QKeySequence(QString::fromLatin1(key)));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuSave = item(file, "&Save to disk", "mnuSave", "Ctrl+S", &frmViewEditField::SaveToDisk);
  mnuHelp = item(file, "&Help note", "mnuHelp", "", &frmViewEditField::HelpNote);
  mnuExit = file->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuWriteBack = item(edit, "&Write back changes", "mnuWriteBack", "F8", &frmViewEditField::WriteBack);
  mnuNewField = item(edit, "Create &new field", "mnuNewField", "F9", &frmViewEditField::NewField);
  mnuGetFile = item(edit, "&Get file for field", "mnuGetFile", "Ctrl+G", &frmViewEditField::GetFile);
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  mnuAllFields = item(view, "&All fields", "mnuAllFields", "F5", &frmViewEditField::AllFields);
  mnuHideAllFieldsPane = item(view, "Hi&de fields", "mnuHideAllFieldsPane", "Ctrl+F5", &frmViewEditField::HideAllFields);
  mnuFont = view->addAction(QStringLiteral("&Font for link"));
  mnuFontEdit = view->addAction(QStringLiteral("Font for &edit window"));
  mnuTextlinkColour = view->addAction(QStringLiteral("&Text field colours"));
  mnuTextlinkColour->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
  mnuHyperlinkColour = view->addAction(QStringLiteral("&Hyperlink colours"));
  mnuHyperlinkColour->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
  mnuUpdateColours = item(view, "&Update colours in text", "mnuUpdateColours", "", &frmViewEditField::UpdateColours);
  mnuWriteBack->setVisible(editing);
  mnuNewField->setVisible(!editing);

  txtFieldLabel = objectNamed(new QLineEdit(this), "txtFieldLabel");
  txtFieldURL = objectNamed(new QLineEdit(this), "txtFieldURL");
  txtFieldEntry = objectNamed(new QPlainTextEdit(this), "txtFieldEntry");
  txtAllFields = objectNamed(new QPlainTextEdit(this), "txtAllFields");
  txtAllFields->setReadOnly(true);
  txtAllFields->hide();
  optTextField = objectNamed(new QRadioButton(QStringLiteral("&Text field (RTF file)"), this), "optTextField");
  optHyperLink =
      objectNamed(new QRadioButton(QStringLiteral("&Hyperlink (RTF, DOC(x), HTML files)"), this), "optHyperLink");
  lblText = objectNamed(new QLabel(QStringLiteral("Text field"), this), "lblText");
  lblURL = objectNamed(new QLabel(QStringLiteral("Hyperlink"), this), "lblURL");

  const auto paint = [](QLabel *label, long colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colourFromValue(colour));
    label->setPalette(p);
  };
  paint(lblText, v.TextFieldColour);
  paint(lblURL, v.HyperlinkColour);
  connect(mnuTextlinkColour, &QAction::triggered, this, [this] { ChooseColour(false); });
  connect(mnuHyperlinkColour, &QAction::triggered, this, [this] { ChooseColour(true); });
  const auto chooseFont = [this](QWidget *target) {
    if (const std::optional<QFont> f = askFont(target->font(), this)) target->setFont(*f);
  };
  connect(mnuFont, &QAction::triggered, this, [this, chooseFont] { chooseFont(txtFieldURL); });
  connect(mnuFontEdit, &QAction::triggered, this, [this, chooseFont] { chooseFont(txtFieldEntry); });

  singleFieldPane = new QWidget(this);
  auto *form = new QFormLayout(singleFieldPane);
  form->setContentsMargins(0, 0, 0, 0);
  auto *kinds = new QHBoxLayout;
  kinds->addWidget(optTextField);
  kinds->addWidget(optHyperLink);
  kinds->addStretch();
  kinds->addWidget(lblText);
  kinds->addWidget(lblURL);
  form->addRow(QStringLiteral("Text"), txtFieldLabel);
  form->addRow(QStringLiteral("Link"), txtFieldURL);
  form->addRow(QStringLiteral("Data"), txtFieldEntry);
  form->addRow(kinds);

  // The buttons of the command strip run the menu items.
  auto *strip = new QHBoxLayout;
  for (QAction *a : {mnuWriteBack, mnuNewField, mnuGetFile, mnuAllFields, mnuSave, mnuExit}) {
    auto *b = new QPushButton(a->text(), this);
    b->setObjectName(QStringLiteral("cmd") + a->objectName().mid(3));
    b->setVisible(a->isVisible());
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    strip->addWidget(b);
  }
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(strip);
  layout->addWidget(singleFieldPane, 1);
  layout->addWidget(txtAllFields, 1);

  // The field at the editor's caret, or the proposed label of a new one.
  if (editing && editor_.fieldCurrent() != 0) {
    v.FieldNumber = editor_.fieldCurrent();
    txtFieldLabel->setText(editor_.fieldText());
    const bool link = editor_.fieldType() != 0;
    (link ? optHyperLink : optTextField)->setChecked(true);
    if (link)
      txtFieldURL->setText(editor_.fieldData());
    else
      txtFieldEntry->setPlainText(editor_.fieldData());
  } else {
    txtFieldLabel->setText(v.NewFieldLabel);
    optTextField->setChecked(true);
  }
  for (QLineEdit *e : {txtFieldLabel, txtFieldURL})
    connect(e, &QLineEdit::textEdited, this, [this] { altered = true; });
  connect(txtFieldEntry, &QPlainTextEdit::textChanged, this, [this] { altered = true; });
  connect(optHyperLink, &QRadioButton::toggled, this, [this] { altered = true; });
  txtFieldEntry->installEventFilter(this);
  altered = false;
  resize(twipsToPixels(9000), twipsToPixels(6000));
}

void frmViewEditField::showModal(TextControl &editor, CorpusSettings &settings, QWidget *parent) {
  frmViewEditField window(editor, settings, parent);
  runModal(window);
}

void frmViewEditField::colourRange(int from, int length, long colour) {
  if (colour == 0) return;
  const int caret = editor_.selStart();
  editor_.setSelStart(from);
  editor_.setSelLength(length);
  editor_.setForeColor(colour);
  editor_.setSelStart(caret);
}

void frmViewEditField::applyToCurrentField() {
  FieldEditValues &v = fieldEditValues();
  const QString label = txtFieldLabel->text();
  if (!label.isEmpty()) editor_.setFieldText(label);
  if (optHyperLink->isChecked()) {
    editor_.setFieldType(1);
    const QString link = txtFieldURL->text();
    editor_.setFieldData(link);
    editor_.setFieldTypeData(link);
    colourRange(editor_.fieldStart() - 1, editor_.fieldEnd() - editor_.fieldStart() + 1, v.HyperlinkColour);
  } else {
    editor_.setFieldType(0);
    editor_.setFieldTypeData(editor_.fieldText());
    editor_.setFieldData(txtFieldEntry->toPlainText());
    colourRange(editor_.fieldStart() - 1, editor_.fieldEnd() - editor_.fieldStart() + 1, v.TextFieldColour);
  }
}

void frmViewEditField::WriteBack() {
  if (writeBack()) close();
}

void frmViewEditField::NewField() {
  if (makeNewField()) close();
}

bool frmViewEditField::singlePaneShown() {
  if (!singleFieldPane->isHidden()) return true;
  msgBox(QStringLiteral("Option only available when editing a single field."), mb::Information, QString(), this);
  return false;
}

bool frmViewEditField::writeBack() {
  if (!singlePaneShown()) return false;
  FieldEditValues &v = fieldEditValues();
  v.FieldNumber = editor_.fieldCurrent();
  if (v.FieldNumber != 0) applyToCurrentField();
  v.NewFieldLabel = txtFieldLabel->text();
  altered = false;
  return true;
}

bool frmViewEditField::makeNewField() {
  if (!singlePaneShown()) return false;
  FieldEditValues &v = fieldEditValues();
  const QString label = txtFieldLabel->text();
  if (label.trimmed().isEmpty()) {
    msgBox(QStringLiteral("A field needs a text."), mb::Exclamation, QString(), this);
    return false;
  }
  const int id = editor_.fieldInsert(label);
  if (id == 0) {
    msgBox(QStringLiteral("A field cannot be put inside another field."), mb::Exclamation, QString(), this);
    return false;
  }
  editor_.setFieldCurrent(id);
  v.FieldNumber = id;
  applyToCurrentField();
  v.NewFieldLabel = label;
  altered = false;
  return true;
}

void frmViewEditField::SaveToDisk() {
  FieldEditValues &v = fieldEditValues();
  FileDialogAsk ask;
  ask.title = QStringLiteral("Save field contents");
  ask.filter = textFileFilter();
  ask.proposedName = v.FieldFileName;
  ask.saving = true;
  const QString chosen = askStandardFileDialog(ask).value(0);
  if (chosen.isEmpty()) return;
  const QString text = singleFieldPane->isVisible() || !txtAllFields->isVisible() ? txtFieldEntry->toPlainText()
                                                                                   : txtAllFields->toPlainText();
  QString error;
  QString lines = text;
  lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  if (!writeWholeFile(chosen, lines.toUtf8(), &error)) {
    reportSaveDeleteFailure(chosen, false, error);
    return;
  }
  v.FieldFileName = chosen;
  altered = false;
  setWindowTitle(QStringLiteral("File: ") + chosen);
}

void frmViewEditField::GetFile() {
  const QString folder = QDir::currentPath();
  FileDialogAsk ask;
  ask.title = QStringLiteral("File with field contents");
  ask.filter = QStringLiteral("All files (*)");
  const QString chosen = askStandardFileDialog(ask).value(0);
  QDir::setCurrent(folder);
  if (chosen.isEmpty()) return;
  txtFieldURL->setText(chosen);
  optHyperLink->setChecked(true);
  altered = true;
}

void frmViewEditField::AllFields() {
  txtAllFields->setPlainText(fieldRowsText(listFields(editor_)));
  singleFieldPane->hide();
  txtAllFields->show();
}

void frmViewEditField::HideAllFields() {
  txtAllFields->hide();
  singleFieldPane->show();
}

void frmViewEditField::ChooseColour(bool hyperlink) {
  FieldEditValues &v = fieldEditValues();
  const std::optional<QColor> chosen =
      askColour(colourFromValue(long(settings_.number(line::SecondaryBackColour))), this);
  // A cancel or black leaves the colour as it was.
  if (!chosen || colourValue(*chosen) == 0) return;
  (hyperlink ? v.HyperlinkColour : v.TextFieldColour) = colourValue(*chosen);
  QLabel *sample = hyperlink ? lblURL : lblText;
  QPalette p = sample->palette();
  p.setColor(QPalette::WindowText, *chosen);
  sample->setPalette(p);
}

void frmViewEditField::UpdateColours() {
  const FieldEditValues &v = fieldEditValues();
  const int current = editor_.fieldCurrent();
  for (const FieldRow &row : listFields(editor_)) {
    editor_.setFieldCurrent(row.number);
    colourRange(row.location, int(row.text.size()), row.hyperlink ? v.HyperlinkColour : v.TextFieldColour);
  }
  editor_.setFieldCurrent(current);
}

void frmViewEditField::ToStorage() {
  // The selection as plain text, or the area just opened when nothing is
  // selected.
  const QString selected = txtFieldEntry->textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  Host &host = Host::current();
  host.setValue(QStringLiteral("StorageAreaMode"), selected.isEmpty() ? 9 : 0);
  host.setValue(QStringLiteral("StorageAreaText"), selected);
  CorpusCommands::shared().run(QStringLiteral("StorageArea"));
  txtFieldEntry->setFocus();
}

bool frmViewEditField::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtFieldEntry && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier) {
      ToStorage();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmViewEditField::HelpNote() {
  msgBox(QStringLiteral("A text field shows its text and keeps its data; a hyperlink shows its text and goes to "
                        "its link (a web address or a file).\r\n\r\nF8 writes the changes back into the field, "
                        "F9 makes a new field at the caret, Ctrl+G takes a file as the link, F5 lists all fields."),
         mb::Information, QStringLiteral("Fields"), this);
}

bool frmViewEditField::mayClose() {
  if (!altered) return true;
  const int answer = msgBox(QStringLiteral("Write back changes to field?"), mb::YesNoCancel + mb::Question, QString(), this);
  const bool written = answer == mb::Yes && (fieldEditValues().FieldEditMode == 1 ? writeBack() : makeNewField());
  // Cancel, or a write that could not be done, keeps the window and its
  // changes.
  if (answer == mb::Cancel || (answer == mb::Yes && !written)) return false;
  altered = false;
  return true;
}

void frmViewEditField::closeEvent(QCloseEvent *event) {
  closing_.closeEvent(event, [&] { QDialog::closeEvent(event); });
}

void frmViewEditField::done(int r) {
  closing_.done([&] { QDialog::done(r); });
}

}  // namespace vh::corpus
