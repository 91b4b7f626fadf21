#include "screenreader/menureading.h"

#include <QAccessibleObject>
#include <QAction>
#include <QMenuBar>
#include <QVariant>

namespace tovrek {

namespace {

const char* const kKeyProperty = "tovrekCommandKey";

QString commandKey(const QAction* action)
{
    return action->property(kKeyProperty).toString();
}

// A command of a menu bar, with its key as the accelerator and as the key binding of its one action.
class CommandForScreenReaders : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit CommandForScreenReaders(QAction* action) : QAccessibleObject(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString(action()->text()).remove(QLatin1Char('&'));  // the caption as it shows
        if (t == QAccessible::Accelerator)
            return commandKey(action());
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.disabled = !action()->isEnabled();
        state.invisible = !action()->isVisible() || !bar() || !bar()->isVisible();
        state.focusable = true;
        state.focused = bar() && bar()->activeAction() == action();
        return state;
    }

    QRect rect() const override
    {
        if (!bar())
            return {};
        const QRect box = bar()->actionGeometry(action());
        return QRect(bar()->mapToGlobal(box.topLeft()), box.size());
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            action()->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        // A reader splits a binding into mnemonic, path and accelerator at the semicolons.
        if (name != pressAction())
            return {};
        return {QStringLiteral(";;") + commandKey(action())};
    }

private:
    QAction* action() const { return static_cast<QAction*>(object()); }
    QMenuBar* bar() const { return qobject_cast<QMenuBar*>(action()->parent()); }
};

}  // namespace

void setCommandKey(QAction* action, const QString& key)
{
    action->setProperty(kKeyProperty, key);
}

QAccessibleInterface* menuCommandInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    if (commandKey(action).isEmpty() || !qobject_cast<QMenuBar*>(action->parent()))
        return nullptr;
    return new CommandForScreenReaders(action);
}

}  // namespace tovrek
