#include "common/text_windows/document_context_menus.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/host.h"

namespace vh {

const QList<ContextMenuEntry> &fileContextMenuEntries() {
  static const QList<ContextMenuEntry> entries = {
      {"Files", "Start &new file", 0, "mnuFile_New"},
      {"Files", "&Open a text file", 0, "mnuFile_Open"},
      {"Files", "&Save file to disk", 0, "mnuFile_Save"},
      {"Files", "Sa&ve file as ...", 0, "mnuFile_SaveAs"},
      {"Files", "Sa&ve all files", 0, "mnuFile_SaveAll"},
      {"Files", "&List of loaded files", 0, "mnuFile_AreLoaded"},
      {"Files", "Show &recent files", 0, "mnuFile_Recent"},
      {"Clipboard", "&Paste text", 0, "mnuEdit_Paste"},
      {"Clipboard", "&View and paste", 0, "mnuEdit_ViewAndPaste"},
      {"Clipboard", "Select &entire text", 0, "mnuEdit_SelectAll"},
      {"Find options", "Simple find", 1, nullptr},
      {"Find options", "Simple replace", 0, "mnuEdit_Replace"},
      {"Find options", "Locate strings", 2, nullptr},
      {"Find options", "Extended find", 3, nullptr},
      {"Find options", "Extended replace", 4, nullptr},
      {"Find options", "Auto replace", 0, "mnuEdit_AutoReplace"},
      {"Fields", "Create &field", 0, "mnuView_InsertField"},
      {"Fields", "Edit field", 0, "mnuView_EditField"},
      {"Fields", "List fields", 0, "mnuView_ListAllFields"},
      {"Fields", "Anchors/targets", 0, "mnuView_AnchorTarget"},
      {"Fields", "Browse anchors", 0, "mnuInsert_BrowseEndnote"},
      {"Fields", "Update ToC", 55, nullptr},
      {"Fields", "Delete ToC", 56, nullptr},
      {"", "Footnotes", 9, nullptr},
      {"", "View comments", 12, nullptr},
      {"", "&Font name + size", 0, "mnuEdit_NameSize"},
      {"", "View word list", 5, nullptr},
      {"", "&Words  in text", 0, "WordsSoFar"},
      {"", "Hold/goto position", 0, "mnuView_HoldPosition"},
      {"", "Ma&ke structure tree", 6, nullptr},
      {"", "Table insert dialog", 0, "mnuFormat_Table"},
      {"Interface", "S&how list of templates", 0, "mnuEdit_Template"},
      {"Interface", "Load your progra&m", 0, "mnuMisc_MyProg"},
      {"Interface", "Load your bro&wser", 8, nullptr},
      {"Interface", "Print current te&xt", 0, "mnuFile_Print"},
      {"Interface", "Directory lister", 7, nullptr},
      {"Interface", "Goto desktop", 0, "GotoDesktop"},
      {"", "Main commands", 0, "MenuMisc_MainCommands"},
      {"", "Track changes", 0, "AcceptRejectChange"},
      {"", "Review changes", 0, "ReviewTrackedChanges"},
  };
  return entries;
}

const QList<ContextMenuEntry> &selectionContextMenuEntries() {
  static const QList<ContextMenuEntry> entries = {
      {"Attributes", "Italic", 1, nullptr},
      {"Attributes", "Bold", 2, nullptr},
      {"Attributes", "Underline", 3, nullptr},
      {"Attributes", "Colours", 0, "mnuFormat_ForeBackColours"},
      {"Attributes", "No attributes", 4, nullptr},
      {"Fonts", "Custom font", 5, nullptr},
      {"Fonts", "Default font", 6, nullptr},
      {"Fonts", "Select font", 7, nullptr},
      {"Fonts", "Force font", 8, nullptr},
      {"Fonts", "Text colour", 9, nullptr},
      {"Fonts", "No colouring", 10, nullptr},
      {"Clipboard", "Copy", 11, nullptr},
      {"Clipboard", "Cut", 12, nullptr},
      {"Clipboard", "Paste", 13, nullptr},
      {"Clipboard", "Cumulative", 0, "mnuEdit_ViewClipboard"},
      {"Format", "Align text", 14, nullptr},
      {"Format", "Indentation", 15, nullptr},
      {"Format", "Paragraph", 16, nullptr},
      {"Format", "Page settings", 17, nullptr},
      {"", "To word list", 18, nullptr},
      {"", "Create field", 19, nullptr},
      {"", "Calc options", 0, "MenuTools_CalcOptions"},
      {"", "Bullets+ Nos.", 0, "mnuFormat_Lists"},
      {"", "Word count", 0, "WordsSoFar"},
      {"", "Enter keyword", 0, "mnuView_EnterKeyWord"},
      {"", "Load file", 0, "FollowSelection"},
      {"", "Load URL", 0, "FollowSelection"},
  };
  return entries;
}

QMenu *frmOptions::buildMenu(bool selection, QWidget *parent, std::function<void(int code)> choose,
                             std::function<void(const QString &command)> run) {
  auto *menu = new QMenu(parent);
  menu->setObjectName(selection ? QStringLiteral("mnuSelOptions") : QStringLiteral("mnuFile"));
  menu->setTitle(selection ? QStringLiteral("SelOptions") : QStringLiteral("File"));
  QHash<QString, QMenu *> groups;
  for (const ContextMenuEntry &e : selection ? selectionContextMenuEntries() : fileContextMenuEntries()) {
    QMenu *in = menu;
    if (*e.group) {
      in = groups.value(QLatin1String(e.group));
      if (!in) {
        in = menu->addMenu(QLatin1String(e.group));
        groups.insert(QLatin1String(e.group), in);
      }
    }
    QAction *a = in->addAction(QLatin1String(e.caption));
    const int code = e.code;
    const QString command = e.command ? QLatin1String(e.command) : QString();
    // Tests and the program find an item by its code or its command.
    a->setObjectName(QStringLiteral("popup_%1_%2")
                         .arg(selection ? 1 : 2)
                         .arg(code > 0 ? QString::number(code) : command));
    QObject::connect(a, &QAction::triggered, menu, [code, command, choose, run] {
      if (code > 0) {
        Host::current().setValue(QStringLiteral("ContextMenuChoice"), code);
        if (choose) choose(code);
      } else if (run) {
        run(command);
      }
    });
  }
  // Both menus and their sub-menus in the user's menu font, read as the
  // menu bar reads it: the settings window keeps bold as -1, the
  // appearance window as 1.
  ApplyMenuFont(menu);
  return menu;
}

FollowTarget followTargetOf(const QString &selection, const QString &folder) {
  FollowTarget out;
  QString name = selection.trimmed();
  // The first line of the selection, without quotes round it.
  name = name.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0).trimmed();
  if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) name = name.mid(1, name.size() - 2).trimmed();
  if (name.isEmpty()) return out;
  const QString lower = name.toLower();
  if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")) ||
      lower.startsWith(QLatin1String("www."))) {
    const QUrl url = QUrl::fromUserInput(name);
    if (url.isValid() && !name.contains(u' ')) {
      out.kind = FollowTarget::WebAddress;
      out.target = url.toString();
    }
    return out;
  }
  const QFileInfo file(QDir(folder).filePath(QDir::fromNativeSeparators(name)));
  if (!file.isFile()) return out;
  static const QStringList programEndings{QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"),
                                          QStringLiteral("cmd"), QStringLiteral("msi"), QStringLiteral("scr"),
                                          QStringLiteral("ps1"), QStringLiteral("vbs"), QStringLiteral("js"),
                                          QStringLiteral("sh"),  QStringLiteral("pif"), QStringLiteral("lnk"),
                                          QStringLiteral("desktop"), QStringLiteral("appimage")};
  out.target = file.absoluteFilePath();
  out.kind = file.isExecutable() || programEndings.contains(file.suffix().toLower()) ? FollowTarget::Program
                                                                                       : FollowTarget::File;
  return out;
}

}  // namespace vh
