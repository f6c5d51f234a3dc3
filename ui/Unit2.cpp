#include "Unit2.h"

#include "Look.h"
#include "Texts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

constexpr QSize ClientSize{376, 160};
constexpr QPoint DesignPosition{278, 235};

// A framed group of radio buttons, none of them chosen at first.
QGroupBox* radioGroup(QWidget* parent, const char* name, std::string_view caption,
                      std::initializer_list<std::string_view> items, const QRect& geometry)
{
    auto* group = new QGroupBox(look::text(caption), parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 2, 8, 2);
    column->setSpacing(0);
    for (const std::string_view item : items)
        column->addWidget(new QRadioButton(look::text(item), group));
    return group;
}

}  // namespace

TOptions::TOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName("Options");
    setWindowTitle(look::text(texts::OptionsCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ClientSize);
    move(DesignPosition);
    setFont(look::dialogFont());
    setAutoFillBackground(true);
    look::setColour(*this, QPalette::Window, look::MoneyGreen);

    GroupXO = radioGroup(this, "GroupXO", texts::SideGroup, {texts::SideX, texts::SideO},
                         {8, 8, 89, 57});
    KolRounds = radioGroup(this, "KolRounds", texts::RoundsGroup,
                           {texts::RoundsAll, texts::RoundsLead, texts::RoundsUpTo},
                           {112, 8, 241, 105});

    // Lies over the right-hand part of the rounds group, beside its items.
    kolR = new QLineEdit(this);
    kolR->setObjectName("kolR");
    kolR->setGeometry(288, 56, 57, 21);

    OK = new QPushButton(look::text(texts::OptionsOk), this);
    OK->setObjectName("OK");
    OK->setGeometry(96, 120, 75, 25);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);

    Cancel = new QPushButton(look::text(texts::OptionsCancel), this);
    Cancel->setObjectName("Cancel");
    Cancel->setGeometry(176, 120, 75, 25);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}
