#include "common/text_windows/appearance_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

Host &appearanceHost() { return Host::current(); }
int settingInt(const char *role, int fallback) {
  return appearanceHost().setting(QLatin1String(role), fallback).toInt();
}
// The tree and list font's bold flag is kept as -1 for on, as the file
// manager's listing font always had it; readers take any value but 0.
constexpr int kTreeFontBoldOn = -1;
QString noSchemeCaption() { return QStringLiteral(" ]  (no file for scheme)  [ "); }
// A scheme is a few short lines; a file of this size or more is some other
// kind, which the box is not filled with.
constexpr qint64 kLargestSchemeFileBytes = 64 * 1024;

}  // namespace

AppearanceOptions shelverAppearanceOptions(const QString &folder) {
  AppearanceOptions o;
  o.folder = folder;
  o.schemeOne = QStringLiteral("VH_Shelver_Scheme-1.txt");
  o.schemeTwo = QStringLiteral("VH_Shelver_Scheme-2.txt");
  o.treeFont = true;
  return o;
}

frmAppearance::frmAppearance(AppearanceOptions options, QWidget *parent)
    : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmAppearance"));
  setWindowTitle(QDir::toNativeSeparators(options_.folder));
  appearanceHost().DialogResult = 0;
  chkDockstrip = objectNamed(new QCheckBox(QStringLiteral("Show side bar"), this), "chkDockstrip");
  chkToolBar = objectNamed(new QCheckBox(QStringLiteral("Show tool bar"), this), "chkToolBar");
  auto *sizes = new QGroupBox(QStringLiteral(" Button size "), this);
  auto *sizeLayout = new QVBoxLayout(sizes);
  for (int i = 0; i < 5; ++i) {
    optSize[size_t(i)] = new QRadioButton(buttonSizeName(i), sizes);
    optSize[size_t(i)]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    sizeLayout->addWidget(optSize[size_t(i)]);
  }
  auto *fontFrame = new QGroupBox(QStringLiteral(" Menu font "), this);
  auto *fontLayout = new QVBoxLayout(fontFrame);
  txtMenuFont = objectNamed(new QLineEdit(QStringLiteral(" - Menu font - "), fontFrame), "txtMenuFont");
  txtMenuFont->setReadOnly(true);
  cmdMenuFont = objectNamed(new QPushButton(QStringLiteral("&Menu font"), fontFrame), "cmdMenuFont");
  txtTreeListFont =
      objectNamed(new QLineEdit(QStringLiteral(" - Tree/list font - "), fontFrame), "txtTreeListFont");
  txtTreeListFont->setReadOnly(true);
  cmdTreeFont = objectNamed(new QPushButton(QStringLiteral("&Tree/list font"), fontFrame), "cmdTreeFont");
  fontLayout->addWidget(txtMenuFont);
  fontLayout->addWidget(cmdMenuFont);
  fontLayout->addWidget(txtTreeListFont);
  fontLayout->addWidget(cmdTreeFont);
  txtTreeListFont->setVisible(options_.treeFont);
  cmdTreeFont->setVisible(options_.treeFont);

  auto schemeBox = [this](QGroupBox *&frame, QPlainTextEdit *&box, const char *name) {
    frame = new QGroupBox(noSchemeCaption(), this);
    box = objectNamed(new QPlainTextEdit(frame), name);
    box->setReadOnly(true);
    box->setMinimumHeight(110);
    auto *l = new QVBoxLayout(frame);
    l->addWidget(box);
  };
  schemeBox(fraSchemeOne, txtSchemeOne, "txtSchemeOne");
  schemeBox(fraSchemeTwo, txtSchemeTwo, "txtSchemeTwo");
  auto button = [this](const char *name, const char *caption) {
    return objectNamed(new QPushButton(QLatin1String(caption), this), name);
  };
  cmdSaveToOne = button("cmdSaveToOne", "&Save to scheme 1");
  cmdSaveToTwo = button("cmdSaveToTwo", "Sa&ve to scheme 2");
  cmdSchemeOne = button("cmdSchemeOne", "Use scheme &1");
  cmdSchemeTwo = button("cmdSchemeTwo", "Use scheme &2");
  cmdAccept = button("cmdAccept", "&Accept and close");
  cmdClose = button("cmdClose", "Just e&xit");
  cmdAccept->setDefault(true);

  auto *top = new QGridLayout;
  auto *checks = new QVBoxLayout;
  checks->addWidget(chkDockstrip);
  checks->addWidget(chkToolBar);
  checks->addStretch(1);
  top->addLayout(checks, 0, 0);
  top->addWidget(sizes, 0, 1);
  top->addWidget(fontFrame, 0, 2);
  auto *schemes = new QGridLayout;
  schemes->addWidget(fraSchemeOne, 0, 0);
  schemes->addWidget(fraSchemeTwo, 0, 1);
  auto *one = new QHBoxLayout;
  one->addWidget(cmdSaveToOne);
  one->addWidget(cmdSchemeOne);
  auto *two = new QHBoxLayout;
  two->addWidget(cmdSaveToTwo);
  two->addWidget(cmdSchemeTwo);
  schemes->addLayout(one, 1, 0);
  schemes->addLayout(two, 1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(schemes, 1);
  layout->addLayout(buttons);

  // Opening: the present settings, then each scheme file that exists.
  chkDockstrip->setChecked(settingInt("ShowDockstrip", 1) != 0);
  chkToolBar->setChecked(settingInt("ShowToolBar", 1) != 0);
  const int size = settingInt("ButtonSize", 2);
  if (size >= 0 && size <= 4) optSize[size_t(size)]->setChecked(true);
  showMenuFont();
  readSchemeFile(1);
  readSchemeFile(2);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  resize(760, 480);

  connect(cmdMenuFont, &QPushButton::clicked, this, [this] { ChooseMenuFont(); });
  connect(cmdTreeFont, &QPushButton::clicked, this, [this] { ChooseTreeFont(); });
  connect(cmdSaveToOne, &QPushButton::clicked, this, [this] { SaveScheme(1); });
  connect(cmdSaveToTwo, &QPushButton::clicked, this, [this] { SaveScheme(2); });
  connect(cmdSchemeOne, &QPushButton::clicked, this, [this] { UseScheme(1); });
  connect(cmdSchemeTwo, &QPushButton::clicked, this, [this] { UseScheme(2); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    appearanceHost().DialogResult = 1;
    accept();
  });
  connect(cmdClose, &QPushButton::clicked, this, [this] {
    appearanceHost().DialogResult = 0;
    reject();
  });
}

int frmAppearance::showModal(AppearanceOptions options, QWidget *parent) {
  frmAppearance window(std::move(options), parent);
  runModal(window);
  return appearanceHost().DialogResult;
}

QString frmAppearance::schemePath(int which) const {
  return QDir(options_.folder).filePath(which == 1 ? options_.schemeOne : options_.schemeTwo);
}

void frmAppearance::readSchemeFile(int which) {
  QGroupBox *frame = which == 1 ? fraSchemeOne : fraSchemeTwo;
  QPlainTextEdit *box = which == 1 ? txtSchemeOne : txtSchemeTwo;
  const QString path = schemePath(which);
  QByteArray bytes;
  QString error;
  // Read as the suite's lists are: a pipe or a device is no scheme, a
  // line in UTF-8 keeps the characters Windows-1252 lacks, and an editor's
  // "Unicode" form is read by its characters.
  ListReadRules rules;
  rules.notAList = QStringLiteral("It is not a text file.");
  rules.limit = kLargestSchemeFileBytes;
  const ListFileStatus status = readListBytes(path, &bytes, &error, rules);
  if (status == ListFileStatus::Missing) {
    frame->setTitle(noSchemeCaption());
    return;
  }
  // A file that cannot be read leaves its box empty and its caption.
  if (status != ListFileStatus::Ok) return;
  box->setPlainText(splitListLines(bytes).join(u'\n'));
  frame->setTitle(QStringLiteral(" ]  ") + QFileInfo(path).fileName() + QStringLiteral("  [ "));
}

void frmAppearance::showMenuFont() {
  showFont(txtMenuFont, QStringLiteral("MenuFont"));
  if (options_.treeFont) showFont(txtTreeListFont, QStringLiteral("TreeListFont"));
}

void frmAppearance::showFont(QLineEdit *sample, const QString &role) {
  Host &h = appearanceHost();
  QFont f = sample->font();
  const QString name = h.setting(role + QStringLiteral(".Name")).toString();
  const int size = h.setting(role + QStringLiteral(".Size"), 0).toInt();
  if (!name.isEmpty()) f.setFamily(name);
  if (size > 0) f.setPointSize(size);
  f.setBold(h.setting(role + QStringLiteral(".Bold"), 0).toInt() != 0);
  sample->setFont(f);
}

AppearanceScheme frmAppearance::currentScheme() const {
  Host &h = appearanceHost();
  AppearanceScheme s;
  s.toolBar = chkToolBar->isChecked();
  s.dockstrip = chkDockstrip->isChecked();
  s.buttonSize = 2;
  for (int i = 0; i < 5; ++i)
    if (optSize[size_t(i)]->isChecked()) {
      s.buttonSize = i;
      break;
    }
  s.menuFontName = h.setting(QStringLiteral("MenuFont.Name")).toString();
  if (s.menuFontName.isEmpty()) s.menuFontName = txtMenuFont->font().family();
  s.menuFontSize = h.setting(QStringLiteral("MenuFont.Size"), 0).toInt();
  if (s.menuFontSize <= 0) s.menuFontSize = txtMenuFont->font().pointSize();
  s.menuFontBold = h.setting(QStringLiteral("MenuFont.Bold"), 0).toInt() != 0;
  if (options_.treeFont) {
    s.treeFont = true;
    s.treeFontName = h.setting(QStringLiteral("TreeListFont.Name")).toString();
    if (s.treeFontName.isEmpty()) s.treeFontName = txtTreeListFont->font().family();
    s.treeFontSize = h.setting(QStringLiteral("TreeListFont.Size"), 0).toInt();
    if (s.treeFontSize <= 0) s.treeFontSize = txtTreeListFont->font().pointSize();
    s.treeFontBold = h.setting(QStringLiteral("TreeListFont.Bold"), 0).toInt() != 0;
  }
  return s;
}

bool frmAppearance::SaveScheme(int which) {
  const QString text = appearanceSchemeText(currentScheme());
  QPlainTextEdit *box = which == 1 ? txtSchemeOne : txtSchemeTwo;
  box->setPlainText(text);
  const QString path = schemePath(which);
  QString error;
  // Written whole: the old scheme stays until the new one is complete.  A
  // line Windows-1252 cannot hold (a font name in another script) goes as
  // UTF-8, which the reader knows, rather than as question marks.
  QStringList lines = text.split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
  if (!writeWholeFile(path, joinListLines(lines), &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return false;
  }
  (which == 1 ? fraSchemeOne : fraSchemeTwo)
      ->setTitle(QStringLiteral(" ]  ") + QFileInfo(path).fileName() + QStringLiteral("  [ "));
  return true;
}

void frmAppearance::UseScheme(int which) {
  const QString text = (which == 1 ? txtSchemeOne : txtSchemeTwo)->toPlainText();
  if (text.isEmpty()) return;
  QString why;
  const std::optional<AppearanceScheme> s = readAppearanceScheme(text, options_.treeFont, &why);
  if (!s) {
    msgBox(QStringLiteral("Scheme ") + QString::number(which) + QStringLiteral(" cannot be used: ") + why +
               QStringLiteral(".\r\n\r\nThe settings stay as they are.\r\n\r\n") +
               QDir::toNativeSeparators(schemePath(which)),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  Host &h = appearanceHost();
  chkToolBar->setChecked(s->toolBar);
  chkDockstrip->setChecked(s->dockstrip);
  optSize[size_t(s->buttonSize)]->setChecked(true);
  h.setSetting(QStringLiteral("ShowToolBar"), s->toolBar ? 1 : 0);
  h.setSetting(QStringLiteral("ShowDockstrip"), s->dockstrip ? 1 : 0);
  h.setSetting(QStringLiteral("ButtonSize"), s->buttonSize);
  const QStringList families = QFontDatabase::families();
  QStringList missing;
  if (families.contains(s->menuFontName)) {
    h.setSetting(QStringLiteral("MenuFont.Name"), s->menuFontName);
    h.setSetting(QStringLiteral("MenuFont.Size"), s->menuFontSize);
    h.setSetting(QStringLiteral("MenuFont.Bold"), s->menuFontBold ? 1 : 0);
  } else {
    missing << s->menuFontName;
  }
  if (s->treeFont) {
    if (families.contains(s->treeFontName)) {
      h.setSetting(QStringLiteral("TreeListFont.Name"), s->treeFontName);
      h.setSetting(QStringLiteral("TreeListFont.Size"), s->treeFontSize);
      h.setSetting(QStringLiteral("TreeListFont.Bold"), s->treeFontBold ? kTreeFontBoldOn : 0);
    } else {
      missing << s->treeFontName;
    }
  }
  showMenuFont();
  if (!missing.isEmpty())
    msgBox(QStringLiteral("This computer has no font named \"") + missing.join(QStringLiteral("\", \"")) +
               QStringLiteral("\".\r\n\r\nThe other settings of the scheme were taken; the font stays as it was."),
           mb::OkOnly | mb::Information, QString(), this);
}

void frmAppearance::ChooseMenuFont() {
  Host &h = appearanceHost();
  const FontSetting current{h.setting(QStringLiteral("MenuFont.Name")).toString(),
                            h.setting(QStringLiteral("MenuFont.Size"), 0).toInt(),
                            h.setting(QStringLiteral("MenuFont.Bold"), 0).toInt() != 0};
  const std::optional<FontSetting> chosen = ChooseFontSetting(this, current);
  if (!chosen || chosen->name.isEmpty()) return;
  h.setSetting(QStringLiteral("MenuFont.Name"), chosen->name);
  h.setSetting(QStringLiteral("MenuFont.Size"), chosen->size);
  h.setSetting(QStringLiteral("MenuFont.Bold"), chosen->bold ? 1 : 0);
  showMenuFont();
}

void frmAppearance::ChooseTreeFont() {
  Host &h = appearanceHost();
  const FontSetting current{h.setting(QStringLiteral("TreeListFont.Name")).toString(),
                            h.setting(QStringLiteral("TreeListFont.Size"), 0).toInt(),
                            h.setting(QStringLiteral("TreeListFont.Bold"), 0).toInt() != 0};
  const std::optional<FontSetting> chosen = ChooseFontSetting(this, current);
  if (!chosen || chosen->name.isEmpty()) return;
  h.setSetting(QStringLiteral("TreeListFont.Name"), chosen->name);
  h.setSetting(QStringLiteral("TreeListFont.Size"), chosen->size);
  h.setSetting(QStringLiteral("TreeListFont.Bold"), chosen->bold ? kTreeFontBoldOn : 0);
  showFont(txtTreeListFont, QStringLiteral("TreeListFont"));
}

void frmAppearance::done(int result) {
  // Only an accepted window hands its bars and button size to the settings.
  if (appearanceHost().DialogResult == 1) {
    Host &h = appearanceHost();
    h.setSetting(QStringLiteral("ShowDockstrip"), chkDockstrip->isChecked() ? 1 : 0);
    h.setSetting(QStringLiteral("ShowToolBar"), chkToolBar->isChecked() ? 1 : 0);
    for (int i = 0; i < 5; ++i)
      if (optSize[size_t(i)]->isChecked()) {
        h.setSetting(QStringLiteral("ButtonSize"), i);
        break;
      }
  }
  QDialog::done(result);
}

}  // namespace vh
