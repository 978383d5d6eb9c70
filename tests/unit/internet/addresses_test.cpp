#include "internet/addresses.h"
#include "internet/downloadedText.h"
#include "internet/frmSavetoInternet.h"
#include "internet/progressText.h"
#include "internet/putOperation.h"
#include "internet/userNames.h"
#include "unit/support/memorySettings.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace
{
QString q(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(Origins, PartTheAddressAtItsLastSlash)
{
    const struct {
        const char *address;
        const char *origin;
    } rows[] = {{"http://example.org/a/b.htm", "http://example.org/a/*|*b.htm"},
                {"http://example.org", "http://*|*example.org"},
                {"http://example.org/", "http://example.org/*|*"},
                {"http://a.htm/x/a.htm", "http://a.htm/x/*|*a.htm"}, // the name stands in the host, too
                {"page.htm", "*|*page.htm"},
                {"", "*|*"}};
    for (const auto &row : rows)
        EXPECT_EQ(originOf(q(row.address)), q(row.origin));
}

TEST(Origins, ReadBack)
{
    const Origin origin = parseOrigin(q("http://example.org/a/*|*b.htm"));
    EXPECT_EQ(origin.location, q("http://example.org/a/"));
    EXPECT_EQ(origin.fileName, q("b.htm"));
    EXPECT_EQ(parseOrigin(q("x*|*")).fileName, QString());
    EXPECT_EQ(parseOrigin(q("no mark")).location, q("no mark"));
}

TEST(Addresses, TakeAFilesNameAsItStands)
{
    EXPECT_EQ(addressOfFile(q("ftp://h/a"), q("b.htm")), q("ftp://h/a/b.htm"));
    EXPECT_EQ(addressOfFile(q("ftp://h/a/"), q("b.htm")), q("ftp://h/a/b.htm"));
    EXPECT_EQ(addressOfFile(q("ftp://h/"), q("a b#c%?.htm")), q("ftp://h/a%20b%23c%25%3F.htm"));
    EXPECT_EQ(addressOfFile(q("ftp://h/"), q("sub/b.htm")), q("ftp://h/sub/b.htm"));
    EXPECT_EQ(addressOfFile(q("ftp://h/"), q("\"q\" é")), q("ftp://h/%22q%22%20%C3%A9"));
    EXPECT_EQ(addressOfFile(q("ftp://h/x"), QString()), q("ftp://h/x"));
}

TEST(Addresses, LoseTheirPasswordBeforeTheyAreShown)
{
    const struct {
        const char *address;
        const char *shown;
    } rows[] = {{"ftp://u:p@h/x", "ftp://u@h/x"},
                {"ftp://u:p:q@r@h/x", "ftp://u@h/x"},
                {"u:p@h", "u@h"},
                {"u:p@h:/x", "u@h:/x"},
                {"u:p@h/x:/y", "u@h/x:/y"},
                {" ftp://u:p@h/x", " ftp://u@h/x"},
                {"ftp:///u:p@h/x", "ftp:///u@h/x"},
                {"ftp:/u:p@h/x", "ftp:/u@h/x"},
                {"ftp://u@h:21/x", "ftp://u@h:21/x"},
                {"ftp://h:21/a@b:c", "ftp://h:21/a@b:c"},
                {"http://h/?a:b@c", "http://h/?a:b@c"}};
    for (const auto &row : rows)
        EXPECT_EQ(withoutPassword(q(row.address)), q(row.shown));
}

TEST(Addresses, TellWhetherAPasswordGoesPlainly)
{
    for (const char *plain : {"ftp://h", "FTP://h", "http://h", "h", " ftp.example.org"})
        EXPECT_TRUE(sendsPlainPassword(q(plain))) << plain;
    for (const char *safe : {"ftps://h", "sftp://h", "https://h", ""})
        EXPECT_FALSE(sendsPlainPassword(q(safe))) << safe;
}

TEST(PutOperations, TakeTheNameWhole)
{
    const PutOperation put{q("/a b/tmp_upload.htm"), q("my page.htm")};
    EXPECT_EQ(putOperation(put), q("PUT \"/a b/tmp_upload.htm\" my page.htm"));
    EXPECT_EQ(parsePutOperation(putOperation(put)), put);
    EXPECT_EQ(parsePutOperation(q("PUT \"/x\" ")), (PutOperation{q("/x"), QString()}));
    for (const char *other : {"", "GET \"/x\" y", "PUT /x y", "PUT \"/x y"})
        EXPECT_FALSE(parsePutOperation(q(other))) << other;
}

TEST(Downloads, AreReadInTheEncodingOfTheAnswer)
{
    const QByteArray both("\xC3\xA9"); // é in UTF-8, two letters in Windows-1252
    EXPECT_EQ(decodeDownload(both, q("iso-8859-1")).text, q("Ã©"));
    EXPECT_EQ(decodeDownload(both, q("iso-8859-1")).format.encoding, Encoding::Windows1252);
    EXPECT_EQ(decodeDownload(both, q("utf-8")).text, q("é"));
    EXPECT_EQ(decodeDownload(both, QString()).text, q("é"));
    EXPECT_EQ(decodeDownload("\xE9\x80", QString()).text, q("é€"));
    EXPECT_EQ(decodeDownload("\xE9\x80", q("us-ascii")).text, q("é€"));
    EXPECT_EQ(decodeDownload("\xE9", q("utf-8")).text, q("é")); // it says so, but it is not
    EXPECT_EQ(decodeDownload("\xC4\xC1", q("KOI8-R")).text, q("да"));
    EXPECT_EQ(decodeDownload("\xC4\xC1", q("koi8-r")).format.charset, q("KOI8-R")); // and so it will be saved
    EXPECT_EQ(decodeDownload(both, q("no-such-charset")).text, q("é"));
    EXPECT_EQ(decodeDownload(QByteArray("\xFF\xFE\xE9\x00", 4), q("utf-16")).text, q("é"));
    EXPECT_EQ(decodeDownload("\xEF\xBB\xBF\xC3\xA9", QString()).text, q("é"));
}

TEST(Downloads, KeepTheirLineEnds)
{
    EXPECT_EQ(decodeDownload("a\nb\n", q("iso-8859-1")).text, q("a\r\nb\r\n"));
    EXPECT_EQ(decodeDownload("a\nb\n", q("iso-8859-1")).format.lineEnd, LineEnd::Lf);
    EXPECT_EQ(decodeDownload("a\r\nb", QString()).format.lineEnd, LineEnd::CrLf);
}

TEST(Ports, GoWithTheirProtocol)
{
    EXPECT_EQ(portOfProtocol(q("Default")), q("80"));
    EXPECT_EQ(portOfProtocol(q("ftp")), q("21"));
    EXPECT_EQ(portOfProtocol(q("HTTP")), q("80"));
    EXPECT_EQ(portOfProtocol(q("https")), q("443"));
    EXPECT_EQ(portOfProtocol(q("gopher")), QString());
}

TEST(Progress, IsToldOfMuch)
{
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(progressText(256 * 1024 - 1, 0), QString());
    EXPECT_EQ(progressText(256 * 1024, 0), q("(256 KB)"));
    EXPECT_EQ(progressText(300 * 1024, 900 * 1024), q("(300 KB of 900 KB)"));
}

TEST(UserNames, AreKeptForEachServer)
{
    MemorySettings store;
    rememberUserName(store, q("ftp://h:21/a"), q("anna b"));
    rememberUserName(store, q("ftp://x:secret@OTHER/"), q("bert"));
    EXPECT_EQ(userNameFor(store, q("ftp://h:21/b/")), q("anna b"));
    EXPECT_EQ(userNameFor(store, q("sftp://other")), q("bert"));
    EXPECT_EQ(userNameFor(store, q("ftp://h/")), QString()); // another port is another server
    EXPECT_EQ(userNameFor(store, QString()), QString());
    rememberUserName(store, q("ftp://h:21/"), q("carl"));
    EXPECT_EQ(userNameFor(store, q("ftp://h:21/")), q("carl"));
    rememberUserName(store, q("ftp://h:21/"), QString());
    EXPECT_EQ(userNameFor(store, q("ftp://h:21/")), q("carl"));
}

TEST(UserNames, ForgetTheOldest)
{
    MemorySettings store;
    for (int server = 1; server <= 21; ++server)
        rememberUserName(store, q("ftp://h%1/").arg(server), q("u%1").arg(server));
    EXPECT_EQ(userNameFor(store, q("ftp://h1/")), QString());
    EXPECT_EQ(userNameFor(store, q("ftp://h2/")), q("u2"));
    EXPECT_EQ(userNameFor(store, q("ftp://h21/")), q("u21"));
}
} // namespace
