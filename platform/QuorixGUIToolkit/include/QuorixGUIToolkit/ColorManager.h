#pragma once

#include <QObject>
#include <QString>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"
#include "QuorixGUIToolkit/UiSingleton.h"

namespace QuorixGUIToolkit {

// The current skin's name. Starts as "BlackRedSkin"; the host switches it with setSkinType.
QUORIXGUITOOLKIT_EXPORT QString getSkinType();
QUORIXGUITOOLKIT_EXPORT void setSkinType(const QString& skin);

class CColorManager;
// One instance for the whole process, owned and exported by the toolkit.
extern template class QUORIXGUITOOLKIT_EXPORT CUiSingleton<CColorManager>;

// Text colours of tree rows per skin, as colour names that QColor parses. Reached through
// CUiSingleton<CColorManager>::Instance(). A skin the manager does not know gets the light
// skins' colours.
class QUORIXGUITOOLKIT_EXPORT CColorManager : public QObject, public CUiSingleton<CColorManager> {
    Q_OBJECT
    friend class CUiSingleton<CColorManager>;

public:
    ~CColorManager() override;

    QString getModelOnlineColor(const QString& skin) const;
    QString getModelOfflineColor(const QString& skin) const;

private:
    explicit CColorManager(QObject* parent = nullptr);
};

}  // namespace QuorixGUIToolkit
