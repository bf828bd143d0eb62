// A host that shows a skin picture of its own resources through the installed package: the
// package decodes it in its picture decoder, which it finds beside the library wherever the
// package was put. Run as "shown" (the decoder is there) or "refused" (it was taken away: the
// library then decodes nothing itself), and with a folder to change into before the first
// picture (the package may have been found by a relative path).

#include <Kovrel/LogicModel/LogicIcon.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const bool expectShown = std::strcmp(argv[1], "shown") == 0;
    QApplication application(argc, argv);
    if (argc == 3 && ::chdir(argv[2]) != 0) return 2;
    const QPixmap pixmap = Kovrel::CLogicIcon::GetCameraIcon().pixmap(16, 16);
    const bool shown = !pixmap.isNull();
    std::printf("picture host: the picture is %s\n", shown ? "shown" : "refused");
    return shown == expectShown ? 0 : 1;
}
