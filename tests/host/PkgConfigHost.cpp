// A host built with nothing but `pkg-config --cflags --libs kovrel`: it reaches a record and a
// manager of the library, so the flags name every header folder and library it needs.

#include <Kovrel/JSONStruct/Personnel/PersonParts.h>
#include <Kovrel/Log/LocalLogManager.h>

#include <cstdio>
#include <cstring>

int main() {
    protocol::personnelcommon::Basic person;
    person.name = "Ann";
    cJSON* node = person.ToJSON();
    const cJSON* name = cJSON_GetObjectItem(node, "name");
    const bool written = cJSON_IsString(name) && std::strcmp(name->valuestring, "Ann") == 0;
    cJSON_Delete(node);
    Fundra::CSingleton<Kovrel::CLocalLogManager>::Instance().init(nullptr);
    std::puts(written ? "pkg-config host: ok" : "pkg-config host: the record wrote no name");
    return written ? 0 : 1;
}
