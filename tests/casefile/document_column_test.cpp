// A general column's configuration in the window's case files: saved after the table block only when it
// is not the simple column, opened back exactly, an older file opening as the simple column, and a
// damaged line opening the fields with a clear message.
#include <QLabel>

#include "casefile.h"
#include "columncase.h"
#include "documentfixture.h"

namespace zorvek {

namespace {

ColumnConfig TwoFeedsAndADraw() {
    ColumnConfig c;
    c.moreFeeds = {{.F = 50, .z = 0.3, .q = 0.5, .stage = {}}};
    c.draws = {{.phase = DrawPhase::Liquid, .F = 10, .composition = 0.8, .stage = {}}};
    return c;
}

ColumnConfig OpenSteamRating() {
    ColumnConfig c;
    c.condenser = CondenserKind::Partial;
    c.reboiler = ReboilerKind::Steam;
    c.feed1F = 80;
    c.feed1Stage = 4;
    c.draws = {{.phase = DrawPhase::Vapour, .F = 2.5, .composition = {}, .stage = 2}};
    c.mode = ColumnMode::Rating;
    c.stages = 9;
    c.D = 30;
    return c;
}

} // namespace

TEST_F(DocumentTest, AGeneralColumnIsSavedAfterTheBlockAndOpensBackExactly) {
    form->Text16->setText("Metanol");
    form->Text17->setText("Agua");
    const QString simplePath = Path("simple.mct");
    ASSERT_TRUE(form->Save(simplePath));
    const QByteArray simple = Bytes(simplePath);
    EXPECT_FALSE(simple.contains("COLUMN"));

    for (const ColumnConfig& config : {TwoFeedsAndADraw(), OpenSteamRating()}) {
        form->SetColumnConfiguration(config);
        const QString path = Path("general.mct");
        ASSERT_TRUE(form->Save(path));
        const QByteArray bytes = Bytes(path);
        // The simple case's bytes, then one line.
        ASSERT_TRUE(bytes.startsWith(simple));
        const QByteArray line = bytes.mid(simple.size());
        EXPECT_TRUE(line.startsWith("<COLUMN={")) << line.constData();
        EXPECT_TRUE(line.endsWith("}>\r\n")) << line.constData();
        EXPECT_EQ(line.count("\r\n"), 1);
        // An older reader sees the same case.
        const CaseReadResult older = ReadCaseText(bytes.toStdString(), "ENG");
        EXPECT_EQ(older.fields, ReadCaseText(simple.toStdString(), "ENG").fields);

        form->SetColumnConfiguration(ColumnConfig{});
        form->Abrir(path);
        EXPECT_EQ(form->ColumnConfiguration(), config);
        EXPECT_EQ(form->Text3->text(), "0.46");
        EXPECT_EQ(form->DocumentName, path);
        EXPECT_FALSE(form->Modified);
    }
    EXPECT_TRUE(messages.empty());

    // Back to the simple column: saved byte for byte as before.
    form->SetColumnConfiguration(ColumnConfig{});
    ASSERT_TRUE(form->Save(Path("again.mct")));
    EXPECT_EQ(Bytes(Path("again.mct")), simple);
}

TEST_F(DocumentTest, AFileWithoutTheColumnLineOpensAsTheSimpleColumn) {
    Write(Path("older.mct"), CaseWithBlock("<VLE=ALPHA>\r\n", ""));
    form->SetColumnConfiguration(TwoFeedsAndADraw());
    form->Abrir(Path("older.mct"));
    EXPECT_TRUE(form->ColumnConfiguration().IsSimple());
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(form->Text7->text().isEmpty()); // solved as the engine's case
}

TEST_F(DocumentTest, ADamagedColumnLineOpensTheFieldsAndSaysWhy) {
    const struct {
        const char* language;
        QByteArray line;
        const char* said; // part of the message
    } cases[] = {
        {"ENG", "<COLUMN={\"feeds\":({\"F\":100,\"z\":0.4,\"q\":\"one\"})}>\r\n", "feeds[0].q"},
        {"ENG", "<COLUMN=>\r\n", "cannot be read"},
        {"ESP", "<COLUMN={\"condenser\":\"leaky\",\"feeds\":({\"F\":1,\"z\":0.5})}>\r\n", "columna simple"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.constData());
        appState().UiLanguage = c.language;
        messages.clear();
        form->SetColumnConfiguration(OpenSteamRating());
        const QString path = Path("damaged.mct");
        QByteArray text = CaseWithBlock("<VLE=ALPHA>\r\n", "");
        text.replace("<XD=0.85>", "<XD=0.9>");
        Write(path, text + c.line);
        form->Abrir(path);
        EXPECT_TRUE(form->ColumnConfiguration().IsSimple());
        EXPECT_EQ(form->Text4->text(), "0.9"); // the fields are the file's
        EXPECT_EQ(form->Text16->text(), "Metanol");
        EXPECT_EQ(form->DocumentName, path);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].icon, MsgIcon::Warning);
        EXPECT_TRUE(messages[0].text.contains(c.said)) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(path));
        // Saved again, the file keeps the line it could not read, until a column is chosen.
        ASSERT_TRUE(form->Save(Path("resaved.mct")));
        EXPECT_TRUE(Bytes(Path("resaved.mct")).endsWith(c.line)) << Bytes(Path("resaved.mct")).constData();
        form->SetColumnConfiguration(TwoFeedsAndADraw());
        form->SetColumnConfiguration(ColumnConfig{});
        ASSERT_TRUE(form->Save(Path("resaved.mct")));
        EXPECT_FALSE(Bytes(Path("resaved.mct")).contains("COLUMN"));
    }
}

} // namespace zorvek
