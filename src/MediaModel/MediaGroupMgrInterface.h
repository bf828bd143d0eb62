#pragma once

#include <QString>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <tuple>

#include <Kovrel/KovrelExport.h>
#include "corvane/CommonTypes.h"

class QWidget;

namespace corvane {
class IMediaGroupManager;
}

namespace Kovrel {

// The host's tool for editing media groups and their media elements on the client service. Each
// operation blocks its caller until the service answers and shows a failure to the user; media
// edits write no operation log. The media-group models learn the outcome from the logical layer.
class KOVREL_EXPORT CMediaGroupMgrInterface {
public:
    // Element GUID, element name.
    using MediaElementEntry = std::tuple<std::string, QString>;
    // File name, media type, file path, file size (bytes), duration (seconds).
    using MediaFileEntry =
        std::tuple<std::string, corvane::Device::MediaType, std::string, int64_t, int64_t>;

    CMediaGroupMgrInterface(std::shared_ptr<corvane::IMediaGroupManager> manager, QWidget* parent);
    CMediaGroupMgrInterface(const CMediaGroupMgrInterface& other);
    CMediaGroupMgrInterface& operator=(const CMediaGroupMgrInterface& other);
    ~CMediaGroupMgrInterface();

    bool createMediaGroup(const QString& name);
    // A group named by the service: the request body is an empty object.
    bool createDefaultMediaGroup();
    bool deleteMediaGroup(const std::string& groupGUID, const QString& groupName);
    // Equal names send nothing and succeed.
    bool modifyMediaGroupName(const std::string& groupGUID, const QString& newName,
                              const QString& oldName);
    bool modifyMediaElementName(const std::string& groupGUID, const std::string& elementGUID,
                                const QString& newName, const QString& oldName);
    // Each element that the reply lists as failed is shown with its own error; false when the
    // call itself failed (nothing was deleted).
    bool deleteMediaElements(const std::string& groupGUID,
                             const std::list<MediaElementEntry>& elements);
    // True when the reply names every file as imported; each other file is shown.
    bool resourceToMediaGroup(const std::string& groupGUID, const std::list<MediaFileEntry>& files);

private:
    std::shared_ptr<corvane::IMediaGroupManager> m_manager;
    QWidget* m_parent = nullptr;
};

}  // namespace Kovrel
