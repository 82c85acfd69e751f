#include "word_processor/editing_aids/alt_macro_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/character_table.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/graphical_button.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
constexpr int kAltMacroFileLine = 324, kAltDigitLine = 624, kAltForeLine = 734, kAltBackLine = 1004;
constexpr int kAltTopLine = 1069, kAltLeftLine = 1070, kAltWidthLine = 1071;
constexpr long kCurrentBoxColour = 0xC0E0FF, kOtherBoxColour = 0xF7FFFF;
const QString kNewLineTag = QStringLiteral("<NL>");

// A kept colour; none (-1) when the line is empty or 0, since black can
// never be chosen and an empty settings line reads as 0.
long keptColour(int line) {
  const QString kept = G().settings.text(line);
  bool ok = false;
  const long value = kept.toLong(&ok);
  return ok && value > 0 ? value : -1;
}

void paintBox(QLineEdit *box, long colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, colourFromValue(colour));
  box->setPalette(p);
}
}  // namespace

AltMacroState &altMacroState() {
  static AltMacroState state;
  return state;
}

QStringList readAltMacroList(const QByteArray &bytes, bool *whole) {
  QStringList texts(10);
  // A list that had to be written in UTF-8 (see below) reads back as such.
  QString all = decodePlainText(bytes).text;
  all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = all.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (whole) *whole = lines.size() <= 10;
  for (int i = 0; i < lines.size() && i < 10; ++i) texts[(i + 1) % 10] = lines[i];
  return texts;
}

QByteArray altMacroListBytes(const QStringList &texts) {
  QString all;
  for (int n = 1; n <= 10; ++n) {
    QString text = texts.value(n % 10);
    text.replace(QStringLiteral("\r\n"), kNewLineTag);
    text.replace(QLatin1Char('\r'), kNewLineTag);
    text.replace(QLatin1Char('\n'), kNewLineTag);
    text.replace(QChar(0x2028), kNewLineTag);
    all += text + QStringLiteral("\r\n");
  }
  // ANSI as the list has always been; a symbol the code page has no byte
  // for makes the whole list UTF-8 rather than a "?".
  TextEncoding encoding = TextEncoding::Ansi;
  return encodePlainText(all, encoding);
}

void InsertMarkedUpText(TextControl &t, const QString &text, long foreColour, long backColour) {
  QTextCursor c = t.editor()->textCursor();
  QTextCharFormat f = c.charFormat();
  const QTextCharFormat before = f;
  const bool coloured = foreColour >= 0 && backColour >= 0;
  if (coloured) {
    f.setForeground(colourFromValue(foreColour));
    f.setBackground(colourFromValue(backColour));
  }
  c.beginEditBlock();
  c.removeSelectedText();
  static const struct {
    const char *tag;
    int kind;  // 0 italic, 1 bold, 2 underline, 3 strike
    bool on;
  } tags[] = {{"<I>", 0, true}, {"</I>", 0, false}, {"<B>", 1, true}, {"</B>", 1, false},
              {"<U>", 2, true}, {"</U>", 2, false}, {"<S>", 3, true}, {"</S>", 3, false}};
  QString run;
  auto flush = [&] {
    if (!run.isEmpty()) c.insertText(run, f);
    run.clear();
  };
  for (qsizetype i = 0; i < text.size();) {
    if (text.at(i) == QLatin1Char('<')) {
      if (text.mid(i, 4) == kNewLineTag) {
        flush();
        // A line feed typed into the text ends the paragraph, as Enter does.
        c.insertBlock(c.blockFormat(), f);
        i += 4;
        continue;
      }
      bool matched = false;
      for (const auto &tag : tags) {
        const QLatin1String name(tag.tag);
        if (text.mid(i, name.size()) != name) continue;
        flush();
        switch (tag.kind) {
          case 0: f.setFontItalic(tag.on); break;
          case 1: f.setFontWeight(tag.on ? QFont::Bold : QFont::Normal); break;
          case 2: f.setFontUnderline(tag.on); break;
          default: f.setFontStrikeOut(tag.on); break;
        }
        i += name.size();
        matched = true;
        break;
      }
      if (matched) continue;
    }
    run += text.at(i);
    ++i;
  }
  flush();
  c.endEditBlock();
  // What is typed next has the text's own format again.
  c.setCharFormat(before);
  t.editor()->setTextCursor(c);
}

void TypeAltMacro(TextControl &t, int digit) {
  const AltMacroState &st = altMacroState();
  if (digit < 0 || digit > 9 || st.texts.value(digit).isEmpty()) return;
  InsertMarkedUpText(t, st.texts[digit], keptColour(kAltForeLine), keptColour(kAltBackLine));
}

frmAltMacro::frmAltMacro(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAltMacro"));
  setWindowTitle(QStringLiteral("Alt-key macros"));
  auto *layout = new QGridLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  addMenuCommand(file, "mnuOpen", QStringLiteral("&Open"), QStringLiteral("Ctrl+O"), [this] { mnuOpen_Click(); });
  addMenuCommand(file, "mnuNew", QStringLiteral("&New file"), QStringLiteral("Ctrl+N"), [this] { mnuNew_Click(); });
  addMenuCommand(file, "mnuSave", QStringLiteral("&Save file"), QStringLiteral("Ctrl+S"), [this] { mnuSave_Click(); });
  addMenuCommand(file, "mnuFileInfo", QStringLiteral("File &info"), QStringLiteral("F9"), [this] { ShowFileOnlyInfo(filePath(), QString()); });
  addMenuCommand(file, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { close(); });
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  addMenuCommand(edit, "mnuChars", QStringLiteral("S&ymbols"), QStringLiteral("Shift+F5"), [this] { mnuChars_Click(); });
  addMenuCommand(edit, "mnuForegroundColour", QStringLiteral("&Fore colour"), QString(), [this] { chooseColour(true); });
  addMenuCommand(edit, "mnuBackgroundColour", QStringLiteral("Bac&k colour"), QString(), [this] { chooseColour(false); });
  addMenuCommand(edit, "mnuInsert", QStringLiteral("Ins&ert  [ F12 ]"), QString(), [this] { mnuInsert_Click(); });

  auto *frame = objectNamed(new QGroupBox(this), "Frame1");
  auto *boxes = new QGridLayout(frame);
  for (int i = 0; i < 10; ++i) {
    boxes->addWidget(new QLabel(QStringLiteral("Alt-") + QString::number(i), frame), i, 0);
    AltMacro[i] = objectNamed(new QLineEdit(frame), "AltMacro");
    AltMacro[i]->setProperty("index", i);
    AltMacro[i]->installEventFilter(this);
    connect(AltMacro[i], &QLineEdit::textEdited, this, [this] { altered = true; });
    boxes->addWidget(AltMacro[i], i, 1);
  }
  layout->addWidget(frame, 0, 0, 1, 4);
  layout->addWidget(new QLabel(QStringLiteral("Keystrokes: Italics = <Alt+I>,  Bold = <Alt+B>, Underline = <Alt+U>; New Line = <Alt+L>"), this),
                    1, 0, 1, 4);
  optMacro = objectNamed(new QRadioButton(QStringLiteral("Alt+Digit = Macro"), this), "chkAltDigitFunction0");
  optHeading = objectNamed(new QRadioButton(QStringLiteral("Alt+Digit = Heading"), this), "chkAltDigitFunction1");
  lblColours = objectNamed(new QLabel(QStringLiteral("Test"), this), "lblColours");
  lblColours->setAutoFillBackground(true);
  layout->addWidget(optMacro, 2, 0);
  layout->addWidget(optHeading, 2, 1);
  layout->addWidget(lblColours, 2, 2);
  auto *buttons = new QGridLayout;
  int placed = 0;
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler) {
    AddGridButton(this, buttons, placed, 5, name, caption, std::move(handler));
  };
  button("cmdOpen", QStringLiteral("Open"), [this] { mnuOpen_Click(); });
  button("cmdNew", QStringLiteral("New"), [this] { mnuNew_Click(); });
  button("cmdSave", QStringLiteral("Save"), [this] { mnuSave_Click(); });
  button("cmdFileInfo", QStringLiteral("File info"), [this] { ShowFileOnlyInfo(filePath(), QString()); });
  button("cmdChars", QStringLiteral("Symbols"), [this] { mnuChars_Click(); });
  button("cmdForeColour", QStringLiteral("Fore colour"), [this] { chooseColour(true); });
  button("cmdBackColour", QStringLiteral("Back colour"), [this] { chooseColour(false); });
  button("cmdInsert", QStringLiteral("Insert"), [this] { mnuInsert_Click(); });
  button("cmdExit", QStringLiteral("Exit"), [this] { close(); });
  layout->addLayout(buttons, 3, 0, 1, 4);

  // Load: the place kept, the texts of the run or of the list file.
  if (altMacroState().loaded) ShowAltMacros();
  else ReadAltMacroFile();
  (G().settings.number(kAltDigitLine) != 0 ? optHeading : optMacro)->setChecked(true);
  showColours();
  const ScribeSettings &s = G().settings;
  resize(std::max(twipsToPixels(int(s.number(kAltWidthLine))), twipsToPixels(8520)), twipsToPixels(6975));
  if (s.number(kAltLeftLine) > 0 || s.number(kAltTopLine) > 0)
    move(twipsToPixels(int(s.number(kAltLeftLine))), twipsToPixels(int(s.number(kAltTopLine))));
  FitFormIntoWorkArea(Host::current().mainWindow(), this);
  ApplyWindowStyle(this);
  AltMacroState &st = altMacroState();
  if (st.current < 0 || st.current > 9) st.current = 1;
  HighlightCurrentAltMacro();
}

void frmAltMacro::showModal(QWidget *parent) {
  frmAltMacro window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

QString frmAltMacro::filePath() const { return G().settings.text(kAltMacroFileLine); }

void frmAltMacro::ShowAltMacros() {
  const AltMacroState &st = altMacroState();
  for (int i = 0; i < 10; ++i) AltMacro[i]->setText(st.texts.value(i));
  altered = false;
}

void frmAltMacro::StoreAltMacros() {
  AltMacroState &st = altMacroState();
  for (int i = 0; i < 10; ++i) st.texts[i] = AltMacro[i]->text();
  st.loaded = true;
  altered = false;
}

void frmAltMacro::ReadAltMacroFile() { readAltMacroFile(filePath()); }

bool frmAltMacro::readAltMacroFile(const QString &path) {
  AltMacroState &st = altMacroState();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    st.texts = QStringList(10);
    ReportMissingFile(path.isEmpty() ? QStringLiteral("( Filename empty! )") : path);
    return false;
  }
  QFile f(path);
  // A list of ten short lines; anything bigger is not one.
  if (f.size() > 1024 * 1024 || !f.open(QIODevice::ReadOnly)) {
    msgBox(QStringLiteral("This file cannot be read as a list of Alt macros:\r\n\r\n") + path, mb::Exclamation, QString(), this);
    return false;
  }
  const QByteArray bytes = f.readAll();
  if (textFileKind(bytes) == TextFileKind::Binary) {
    msgBox(notWhatItsNameSaysText(path), mb::OkOnly | mb::Critical, QString(), this);
    st.keepOffFile = QFileInfo(path).absoluteFilePath();
    st.keepOffReason = QStringLiteral("The file is not a list of macros.");
    return false;
  }
  bool whole = true;
  st.texts = readAltMacroList(bytes, &whole);
  st.loaded = true;
  // Lines after the tenth are not shown; writing the ten over such a file
  // would lose them.
  st.keepOffFile = whole ? QString() : QFileInfo(path).absoluteFilePath();
  st.keepOffReason = QStringLiteral("The file holds more than the ten macros shown.");
  ShowAltMacros();
  setWindowTitle(QStringLiteral("File: ") + path);
  return true;
}

bool frmAltMacro::WriteAltMacroFile() {
  const QString path = filePath();
  StoreAltMacros();
  QString error;
  const AltMacroState &st = altMacroState();
  if (!st.keepOffFile.isEmpty() && QFileInfo(path).absoluteFilePath() == st.keepOffFile) error = st.keepOffReason;
  // Written whole: the old list stays until the new one is complete.
  if (!error.isEmpty() || !writeWholeFile(path, altMacroListBytes(altMacroState().texts), &error)) {
    ReportFileError(path, false, error, true);
    altered = true;
    return false;
  }
  setWindowTitle(QStringLiteral("File: ") + path);
  altered = false;
  return true;
}

void frmAltMacro::HighlightCurrentAltMacro() {
  const int current = altMacroState().current;
  for (int i = 0; i < 10; ++i) paintBox(AltMacro[i], i == current ? kCurrentBoxColour : kOtherBoxColour);
  if (current >= 0 && current <= 9) AltMacro[current]->setFocus();
}

void frmAltMacro::mnuNew_Click() {
  if (msgBox(QStringLiteral("Start new set of macros?\r\n\r\nN.B.: This will empty all macros strings."), mb::YesNo | mb::Question,
             QString(), this) != mb::Yes)
    return;
  for (QLineEdit *box : AltMacro) box->clear();
  altered = true;
}

void frmAltMacro::mnuSave_Click() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Save Alt macro list to disk"), QStringLiteral("*.lst;*.cfl;*.txt;*.asc"),
                                          filePath(), true);
  if (chosen.isEmpty()) return;
  G().settings.set(kAltMacroFileLine, chosen);
  WriteAltMacroFile();
}

void frmAltMacro::mnuOpen_Click() {
  if (altered) {
    const int answer = msgBox(QStringLiteral("Macros strings altered. Save to disk ?\r\n\r\n"), mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) {
      mnuSave_Click();
      if (altered) return;
    }
  }
  const QString chosen = PickFileFromTree(this, QStringLiteral("Open macro list from disk"),
                                          QStringLiteral("*.mac;*.lst;*.cfl;*.txt;*.asc"), filePath(), false);
  if (chosen.isEmpty()) return;
  // A file that is no list is not taken: the next save would go over it.
  if (readAltMacroFile(chosen)) G().settings.set(kAltMacroFileLine, chosen);
}

void frmAltMacro::mnuInsert_Click() {
  StoreAltMacros();
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  const int current = altMacroState().current;
  InsertMarkedUpText(*w->TXTextControl1, altMacroState().texts.value(current), keptColour(kAltForeLine), keptColour(kAltBackLine));
  MarkActiveTextAltered();
}

void frmAltMacro::mnuChars_Click() {
  const QString chosen = frmASCIIBox::ask({}, this);
  const int current = altMacroState().current;
  if (chosen.isEmpty() || current < 0 || current > 9) return;
  AltMacro[current]->insert(chosen);
  altered = true;
}

void frmAltMacro::chooseColour(bool fore) {
  const int line = fore ? kAltForeLine : kAltBackLine;
  long colour = keptColour(line);
  const long chosen = PickColour(this, true, colour < 0 ? 0 : colour);
  // A cancel, or black, leaves the colour as it was.
  if (chosen <= 0) return;
  G().settings.set(line, QString::number(chosen));
  showColours();
}

void frmAltMacro::showColours() {
  QPalette p = lblColours->palette();
  const long fore = keptColour(kAltForeLine), back = keptColour(kAltBackLine);
  p.setColor(QPalette::WindowText, fore >= 0 ? colourFromValue(fore) : QColor(Qt::black));
  p.setColor(QPalette::Window, back >= 0 ? colourFromValue(back) : QColor(Qt::white));
  lblColours->setPalette(p);
}

void frmAltMacro::wrapSelection(QLineEdit *box, const QString &open, const QString &close) {
  const QString selected = box->selectedText();
  box->insert(open + selected + close);
  if (selected.isEmpty()) box->setCursorPosition(box->cursorPosition() - int(close.size()));
  altered = true;
}

bool frmAltMacro::eventFilter(QObject *watched, QEvent *event) {
  auto *box = qobject_cast<QLineEdit *>(watched);
  if (box && event->type() == QEvent::MouseButtonPress) {
    altMacroState().current = box->property("index").toInt();
    HighlightCurrentAltMacro();
  }
  if (!box || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  const int i = box->property("index").toInt();
  auto go = [this](int to) {
    altMacroState().current = to;
    HighlightCurrentAltMacro();
  };
  const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
  // Any key but the four that move makes its box's macro the current one.
  const bool moves = m == Qt::NoModifier && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up ||
                                              k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown);
  if (!moves) altMacroState().current = i;
  if (m == Qt::NoModifier) {
    switch (k->key()) {
      case Qt::Key_Down: go((i + 1) % 10); return true;
      case Qt::Key_Up: go((i + 9) % 10); return true;
      case Qt::Key_PageUp: go(1); return true;
      case Qt::Key_PageDown: go(0); return true;
      case Qt::Key_F12: mnuInsert_Click(); return true;
      default: break;
    }
  } else if (m == Qt::AltModifier) {
    switch (k->key()) {
      case Qt::Key_I: wrapSelection(box, QStringLiteral("<I>"), QStringLiteral("</I>")); return true;
      case Qt::Key_B: wrapSelection(box, QStringLiteral("<B>"), QStringLiteral("</B>")); return true;
      case Qt::Key_U: wrapSelection(box, QStringLiteral("<U>"), QStringLiteral("</U>")); return true;
      case Qt::Key_S: wrapSelection(box, QStringLiteral("<S>"), QStringLiteral("</S>")); return true;
      case Qt::Key_L: {
        // The tag goes in at the selection's start; the selected text stays.
        const int at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        box->deselect();
        box->setCursorPosition(at);
        box->insert(kNewLineTag);
        altered = true;
        return true;
      }
      default: break;
    }
  } else if (m == Qt::ShiftModifier && k->key() == Qt::Key_F6) {
    mnuChars_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool frmAltMacro::keep() {
  G().settings.set(kAltDigitLine, optMacro->isChecked() ? 0 : -1);
  if (altered) {
    const int answer = msgBox(QStringLiteral("Macros strings altered. Save to disk ?\r\n\r\n"), mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return false;
    if (answer == mb::Yes && !WriteAltMacroFile()) return false;  // the failure was said; the edits stay
  }
  ScribeSettings &s = G().settings;
  s.set(kAltTopLine, pixelsToTwips(y()));
  s.set(kAltLeftLine, pixelsToTwips(x()));
  s.set(kAltWidthLine, pixelsToTwips(width()));
  return true;
}

void frmAltMacro::closeEvent(QCloseEvent *event) {
  if (!closing_ && !keep()) {
    event->ignore();
    return;
  }
  closing_ = true;
  QDialog::closeEvent(event);
}

void frmAltMacro::reject() {
  // Esc goes through the closing question as well.
  if (!closing_ && !keep()) return;
  closing_ = true;
  QDialog::reject();
}

void frmAltMacro::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  HighlightCurrentAltMacro();
}

}  // namespace vh::scribe
