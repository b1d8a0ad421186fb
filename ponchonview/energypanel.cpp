#include "energypanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "appstate.h"
#include "numtext.h"
#include "ponchontexts.h"

namespace zorvek {

namespace {

QString Number(double v, int digits) {
    return QString::fromStdString(FormatSignificant(v, digits, appState().DecimalStd()));
}

void Put(QLineEdit* field, const QString& text) {
    if (field->text() != text) field->setText(text);
    field->setCursorPosition(0);
}

} // namespace

EnergyPanel::EnergyPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName("GrpEnergy");
    setFlat(true);
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto label = [&](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setWordWrap(true);
        grid->addWidget(l, row, 0);
        return l;
    };
    auto result = [&](const char* caption, const char* name) {
        label(caption);
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        field->setReadOnly(true);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, QColor(255, 255, 225));
        field->setPalette(palette);
        field->setMinimumWidth(230);
        grid->addWidget(field, row, 1, 1, 2);
        ++row;
        return field;
    };
    label("LblFeedFlow");
    TextFeedFlow = new QLineEdit("100", this);
    TextFeedFlow->setObjectName("TextFeedFlow");
    ComboFlowUnit = new QComboBox(this);
    ComboFlowUnit->setObjectName("ComboFlowUnit");
    for (int u = 0; u < energy::kFlowUnits; ++u)
        ComboFlowUnit->addItem(QString::fromUtf8(energy::FlowUnitName(energy::FlowUnit(u)).data()));
    grid->addWidget(TextFeedFlow, row, 1);
    grid->addWidget(ComboFlowUnit, row, 2);
    ++row;
    label("LblRefluxT");
    TextRefluxT = new QLineEdit(this);
    TextRefluxT->setObjectName("TextRefluxT");
    grid->addWidget(TextRefluxT, row, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("°C"), this), row, 2);
    ++row;
    label("LblDutyUnit");
    ComboDutyUnit = new QComboBox(this);
    ComboDutyUnit->setObjectName("ComboDutyUnit");
    ComboDutyUnit->addItems({"kW", "kJ/h"});
    grid->addWidget(ComboDutyUnit, row, 1, 1, 2);
    ++row;
    TextEnQ = result("LblEnQ", "TextEnQ");
    TextEnDB = result("LblEnDB", "TextEnDB");
    TextEnQc = result("LblEnQc", "TextEnQc");
    TextEnQr = result("LblEnQr", "TextEnQr");
    TextEnTop = result("LblEnTop", "TextEnTop");
    TextEnBottom = result("LblEnBottom", "TextEnBottom");
    TextEnReflux = result("LblEnReflux", "TextEnReflux");
    LblEnMESSAGE = new QLabel(this);
    LblEnMESSAGE->setObjectName("LblEnMESSAGE");
    LblEnMESSAGE->setWordWrap(true);
    LblEnMESSAGE->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(LblEnMESSAGE, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    for (QLineEdit* entry : {TextFeedFlow, TextRefluxT})
        connect(entry, &QLineEdit::editingFinished, this, [this, entry] {
            if (entry->isModified()) emit EntriesChanged();
            entry->setModified(false);
        });
    for (QComboBox* combo : {ComboFlowUnit, ComboDutyUnit})
        connect(combo, &QComboBox::currentIndexChanged, this, &EnergyPanel::EntriesChanged);
    AjustaIDIOMA();
}

EnergyPanel::Entries EnergyPanel::Read() const {
    return {TextFeedFlow->text(), ComboFlowUnit->currentIndex(), TextRefluxT->text(),
            ComboDutyUnit->currentIndex()};
}

void EnergyPanel::Write(const Entries& e) {
    const QSignalBlocker a(ComboFlowUnit), b(ComboDutyUnit);
    TextFeedFlow->setText(e.feedFlow);
    ComboFlowUnit->setCurrentIndex(e.flowUnit);
    TextRefluxT->setText(e.refluxC);
    ComboDutyUnit->setCurrentIndex(e.dutyUnit);
}

void EnergyPanel::AjustaIDIOMA() {
    // Its page of the analysis window carries the title.
    ApplyCaptions(this, EnergyCaptions());
}

void EnergyPanel::ShowEnergy(const energy::EnergyOutcome* e, const QString& message) {
    const QString none = EnergyTextOf(EnergyText::NotComputable);
    const std::string lang = appState().LanguageStd();
    QStringList lines;
    if (!message.isEmpty()) lines << message;
    if (e && e->ok()) {
        const energy::SimpleColumnEnergy& d = e->duties;
        const auto unit = energy::DutyUnit(ComboDutyUnit->currentIndex());
        const QString u = " " + QString::fromUtf8(energy::DutyUnitName(unit).data());
        const auto duty = [&](double kW) { return Number(energy::FromKW(kW, unit), 5); };
        Put(TextEnQ, "q = " + Number(e->feed.q, 5) + ";   H_F = " + Number(e->feed.H / 1000, 5) + " kJ/mol");
        Put(TextEnDB, Number(d.D, 5) + ";   " + Number(d.B, 5));
        Put(TextEnQc, duty(d.Qc) + u + (d.minimumKnown ? "   (" + duty(d.QcMin) + u + ")" : QString()));
        Put(TextEnQr, duty(d.Qr) + u + (d.minimumKnown ? "   (" + duty(d.QrMin) + u + ")" : QString()));
        Put(TextEnTop, Number(d.sections[0].L, 5) + ";   " + Number(d.sections[0].V, 5));
        Put(TextEnBottom, Number(d.sections[1].L, 5) + ";   " + Number(d.sections[1].V, 5));
        Put(TextEnReflux, Number(d.Rinternal, 5) + ";   " + duty(d.QcSubcooling) + u);
        for (const energy::Bilingual& n : e->notes) lines << QString::fromStdString(n.In(lang));
    } else {
        for (QLineEdit* f : {TextEnQ, TextEnDB, TextEnQc, TextEnQr, TextEnTop, TextEnBottom, TextEnReflux})
            Put(f, none);
    }
    const QString text = lines.join("\n");
    if (LblEnMESSAGE->text() != text) LblEnMESSAGE->setText(text);
}

} // namespace zorvek
