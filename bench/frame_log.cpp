// Preloaded into an SDL program, writes the monotonic time of every frame that it presents to the
// file named by FRAME_LOG. The program itself thus needs no instruments.

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

template <class Function>
Function* original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void log_frame() {
    static std::ofstream log(std::getenv("FRAME_LOG"));
    log << std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count()
        << std::endl;
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(void* window) {
    const int result = original<int(void*)>("SDL_UpdateWindowSurface")(window);
    log_frame();
    return result;
}

extern "C" void SDL_RenderPresent(void* renderer) {
    original<void(void*)>("SDL_RenderPresent")(renderer);
    log_frame();
}
