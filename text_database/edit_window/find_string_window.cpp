#include "text_database/edit_window/find_string_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh::cabinet {

namespace {

constexpr int kHeightTwips = 2800, kMinWidthTwips = 6400, kDesignWidthTwips = 6435;
constexpr char kDefaultDelimiters[] = "'\",.;:#/()[]{}";

Host &findHost() { return Host::current(); }
int setting(const char *role, int fallback = 0) {
  return findHost().setting(QLatin1String(role), fallback).toInt();
}

// The text's plain search through the control's own find, which counts
// a character beyond the basic plane as one position: Up finds what lies
// wholly before the selection, Down what begins after it.  The find is
// left selected.
int plainFind(TextControl &text, const QString &s, bool up, bool caseSensitive) {
  const int from = up ? text.selStart() : text.selStart() + text.selLength();
  return text.find(s, from, (up ? TextControl::FindBackwards : 0) | (caseSensitive ? TextControl::FindMatchCase : 0));
}

}  // namespace

FindStringRunState &findStringRunState() {
  static FindStringRunState state;
  return state;
}

frmFindString::frmFindString(TextControl &text, QWidget *parent) : QDialog(parent), text_(text) {
  setObjectName(QStringLiteral("frmFindString"));
  setWindowTitle(QStringLiteral("Find string"));
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto item = [this](const char *name, const char *caption, auto &&run) {
    QAction *a = menuBar->addAction(QLatin1String(caption));
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  item("mnuExit", "E&xit", [this] { reject(); });
  item("mnuTop", "&Top", [this] { mnuTop_Click(); });
  item("mnuOutset", "&Outset", [this] { mnuOutset_Click(); });
  item("mnuUnicode", "&Unicode", [this] { mnuUnicode_Click(); });
  item("mnuCharacters", "C&hars", [this] { mnuCharacters_Click(); });
  item("mnuFind", "&Find", [this] { mnuFind_Click(); });

  txtFindString = objectNamed(new TextControl(this), "txtFindString");
  txtFindString->editor()->setLineWrapMode(QTextEdit::NoWrap);
  txtFindString->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtFindString->setFixedHeight(txtFindString->fontMetrics().height() * 2);
  txtFindString->editor()->installEventFilter(this);
  cboFindString = objectNamed(new QComboBox(this), "cboFindString");
  cboFindString->installEventFilter(this);
  chkCase = objectNamed(new QCheckBox(QStringLiteral("&Case sensitive search"), this), "chkCase");
  optUp = objectNamed(new QRadioButton(QStringLiteral("U&p"), this), "optUp");
  optDown = objectNamed(new QRadioButton(QStringLiteral("&Down"), this), "optDown");
  chkWholeWord = objectNamed(new QCheckBox(QStringLiteral("&Whole words;     Puncutation:"), this), "chkWholeWord");
  txtWordDelimiters = objectNamed(new QLineEdit(this), "txtWordDelimiters");
  auto *grid = new QGridLayout;
  grid->addWidget(txtFindString, 0, 0, 1, 4);
  grid->addWidget(cboFindString, 1, 0, 1, 4);
  grid->addWidget(chkCase, 2, 0);
  grid->addWidget(optUp, 2, 1);
  grid->addWidget(optDown, 2, 2);
  grid->addWidget(chkWholeWord, 3, 0, 1, 2);
  grid->addWidget(txtWordDelimiters, 3, 2, 1, 2);
  layout->addLayout(grid);

  // Opening: place, history, options and the find text, all selected.
  const int width = std::max(setting("FindString.Width", kDesignWidthTwips), kMinWidthTwips);
  resize(twipsToPixels(width), twipsToPixels(kHeightTwips));
  if (findHost().hasSetting(QStringLiteral("FindString.Left")) && setting("FindString.Width") > 0)
    move(twipsToPixels(setting("FindString.Left")), twipsToPixels(setting("FindString.Top")));
  FitFormIntoWorkArea(findHost().mainWindow(), this);
  cboFindString->addItems(findStringRunState().history);
  cboFindString->setCurrentIndex(-1);
  (setting("FindString.Up") == 1 ? optUp : optDown)->setChecked(true);
  chkCase->setChecked(setting("FindString.CaseSensitive") == 1);
  chkWholeWord->setChecked(setting("FindString.WholeWord") == 1);
  txtWordDelimiters->setText(findHost().setting(QStringLiteral("WordDelimiters"), QLatin1String(kDefaultDelimiters)).toString());
  txtFindString->setText(findHost().setting(QStringLiteral("FindString.Text")).toString());
  txtFindString->setSelStart(0);
  txtFindString->setSelLength(int(txtFindString->text().size()));

  connect(cboFindString, &QComboBox::activated, this, [this](int index) {
    txtFindString->setText(cboFindString->itemText(index));
    txtFindString->setSelStart(int(txtFindString->text().size()));
    txtFindString->editor()->setFocus();
  });
  connect(chkWholeWord, &QCheckBox::clicked, this, [this](bool on) {
    findHost().setSetting(QStringLiteral("FindString.WholeWord"), on ? 1 : 0);
    txtFindString->editor()->setFocus();
  });
  for (QAbstractButton *b : {static_cast<QAbstractButton *>(chkCase), static_cast<QAbstractButton *>(optUp),
                             static_cast<QAbstractButton *>(optDown)})
    connect(b, &QAbstractButton::clicked, this, [this] { txtFindString->editor()->setFocus(); });
  connect(txtWordDelimiters, &QLineEdit::textEdited, this, [](const QString &t) {
    findHost().setSetting(QStringLiteral("WordDelimiters"), t);
  });
  txtFindString->editor()->setFocus();
}

void frmFindString::showFor(TextControl &text, QWidget *parent) {
  text.setSelLength(0);
  frmFindString w(text, parent);
  runModal(w);
  text.editor()->setFocus();
}

void frmFindString::PrepareWholeWordSearch() {
  if (chkWholeWord->isChecked()) {
    whole_.prepare(text_.text(), txtWordDelimiters->text(), text_.selStart() + text_.selLength());
  }
}

void frmFindString::mnuFind_Click() {
  const QString s = txtFindString->text();
  txtFindString->setSelStart(int(s.size()));
  txtFindString->setSelLength(0);
  // An empty find box searches for nothing.
  if (s.isEmpty()) {
    txtFindString->editor()->setFocus();
    return;
  }
  if (s.contains(QLatin1Char(' ')) || s.contains(QLatin1Char('\t'))) chkWholeWord->setChecked(false);
  if (cboFindString->findText(s, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
    cboFindString->addItem(s);
    cboFindString->setCurrentIndex(-1);
  }
  PrepareWholeWordSearch();
  const bool caseSensitive = chkCase->isChecked();
  int found = -1;
  if (chkWholeWord->isChecked()) {
    // Always downwards, whatever the direction shows; a whole word holds
    // only characters of the code page, one position each.
    found = whole_.next(s, caseSensitive);
    if (found >= 0) {
      text_.setSelStart(found);
      // As long as the string in the text's positions: a character beyond
      // the basic plane is one.
      text_.setSelLength(StringPositions::length(s));
    }
  } else {
    found = plainFind(text_, s, optUp->isChecked(), caseSensitive);
  }
  if (found >= 0) {
    ScrollTextToPosition(text_, found);
  } else {
    ReportNoFind(s);
  }
  txtFindString->editor()->setFocus();
}

void frmFindString::ReportNoFind(const QString &s) {
  msgBox(QStringLiteral("No (further) find for :\t\r\n\r\n\"") + s + QStringLiteral("\"\t"), mb::Information,
         QString(), this);
}

void frmFindString::mnuTop_Click() {
  text_.setSelStart(0);
  text_.setSelLength(0);
  txtFindString->editor()->setFocus();
}

void frmFindString::mnuOutset_Click() {
  findHost().DialogResult = 9;
  accept();
}

void frmFindString::mnuUnicode_Click() {
  Host &h = findHost();
  h.DialogResult = 20;
  h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(txtFindString));
  h.showUnicodeTable();
  h.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
  txtFindString->editor()->setFocus();
}

void frmFindString::mnuCharacters_Click() {
  Host &h = findHost();
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(txtFindString));
  h.showCharacterTable();
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  txtFindString->editor()->setFocus();
}

bool frmFindString::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cboFindString && event->type() == QEvent::MouseButtonDblClick) {
    txtFindString->setText(cboFindString->currentText());
    return true;
  }
  if (watched == txtFindString->editor() && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      mnuFind_Click();
      return true;
    }
    if (key->key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnMain(this, 0);
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (key->key() == Qt::Key_K && mods == Qt::ControlModifier) {
      Host &h = findHost();
      h.setValue(QStringLiteral("WordListPick"), QString());
      // The list's "&Find string in text" searches the text this window
      // searches.
      h.setValue(QStringLiteral("WordListText"), QVariant::fromValue<QObject *>(&text_));
      h.showWordList();
      h.setValue(QStringLiteral("WordListText"), QVariant());
      const QString pick = h.value(QStringLiteral("WordListPick")).toString();
      txtFindString->editor()->setFocus();
      if (!pick.isEmpty()) txtFindString->setSelText(pick);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmFindString::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // Always 2800 twips high, never narrower than 6400.
  setFixedHeight(twipsToPixels(kHeightTwips));
  setMinimumWidth(twipsToPixels(kMinWidthTwips));
}

void frmFindString::keepState() {
  if (kept_) return;
  kept_ = true;
  Host &h = findHost();
  h.setSetting(QStringLiteral("FindString.Top"), pixelsToTwips(y()));
  h.setSetting(QStringLiteral("FindString.Left"), pixelsToTwips(x()));
  h.setSetting(QStringLiteral("FindString.Width"), pixelsToTwips(width()));
  const QString s = txtFindString->text();
  h.setSetting(QStringLiteral("FindString.Text"), s);
  if (!s.isEmpty()) h.setSetting(QStringLiteral("FindString.LastText"), s);
  QStringList history;
  for (int i = 0; i < cboFindString->count(); ++i) history << cboFindString->itemText(i);
  findStringRunState().history = history;
  h.setSetting(QStringLiteral("FindString.Up"), optUp->isChecked() ? 1 : 0);
  h.setSetting(QStringLiteral("FindString.CaseSensitive"), chkCase->isChecked() ? 1 : 0);
  h.setSetting(QStringLiteral("FindString.WholeWord"), chkWholeWord->isChecked() ? 1 : 0);
  h.setSetting(QStringLiteral("FindString.WholeWordCopy"), chkWholeWord->isChecked() ? 1 : 0);
}

void frmFindString::done(int result) {
  keepState();
  QDialog::done(result);
}

}  // namespace vh::cabinet
