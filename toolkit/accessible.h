#pragma once
// Roles and checked states for the programs' own controls (picture buttons,
// swatches, surfaces), which assistive technology would otherwise hear as
// plain panes. Names and descriptions are the widgets' own
// (setAccessibleName, setAccessibleDescription).

#include <QAccessible>
#include <QWidget>

// Reports `widget` with `role`. Called first, before anything that announces
// a change of the widget (a name, a focus policy): Qt keeps the interface it
// makes then.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);
// Reports `widget` as checkable and whether it is checked; a change is
// announced.
void SetAccessibleChecked(QWidget& widget, bool checked);
