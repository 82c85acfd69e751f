#pragma once
// Reading an XML file for the main window, without widgets: the bytes
// read once, decoded, parsed into the node table, the declaration's text,
// the parse log, and the positions of the nodes in the XML pane.

#include <QFile>
#include <QString>
#include <memory>

#include "xml_viewer/viewer/node_table.h"
#include "xml_viewer/viewer/xml_text.h"

namespace vh::xml {

// A text control cannot hold more; a larger file is refused with a message.
inline constexpr qint64 kMaxXmlFileBytes = 512LL * 1024 * 1024;

struct XmlFile {
  QString readError;  // the file could not be read (the pane stays empty)
  // The pane would not give the file's text back as it came: why.  Such a
  // file is not written over, only saved under a name chosen anew.
  QString paneAlters;
  DecodedXml decoded;
  std::shared_ptr<const NodeTable> table;
  PanePositions positions;
};

XmlFile readXmlFile(const QString &path);
// Opens the file to be read when it is a plain file of no more than
// kMaxXmlFileBytes: "" then, otherwise why it is not read.
QString openXmlFile(QFile &file);

// The text between the first "<?" and the first "?>" when the text holds
// "<?xml"; "" otherwise, and when no "?>" follows that "<?".
QString xmlVersionInfo(const QString &text);

// The message of a parse error, with its line and column.
QString parseErrorText(const QString &path, const ParseError &error);
// The parse log's name in the file's folder.
inline constexpr const char *kParseLogName = "PARSE_ERR.TXT";
// Writes the log of a failed parse beside the file, or removes a log this
// program wrote there for an earlier parse when this one succeeded.  A
// file of that name that this program did not write is left as it is.
// False with the reason when the log could not be written.
bool updateParseLog(const QString &folder, const QString &path, const ParseError &error, QString *reason = nullptr);

// The node's source text ("NodeSection").
QString nodeSection(const XmlFile &file, int node);

}  // namespace vh::xml
