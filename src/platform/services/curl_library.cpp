// libcurl is loaded by the first fetch, not when the program starts: it and the network and
// security libraries behind it take longer to load than much of the game's own start-up,
// and the first fetch runs on the fetch thread, beside the start-up. These are the few
// functions the remote configuration client calls, each forwarding to the library once it
// is loaded; without the library they fail as libcurl fails (an error code, its message).
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

// The signatures are libcurl's own, so va_start follows an enum parameter; its type is int,
// which promotion leaves as it is, but clang warns about enums on principle.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif

namespace {

void* Library() {
    static void* const lib = [] {
        void* h = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!h) h = dlopen("libcurl.so", RTLD_NOW | RTLD_LOCAL);
        return h;
    }();
    return lib;
}

template <class F>
F Find(const char* name) {
    void* lib = Library();
    return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    static const auto fn = Find<CURLcode (*)(long)>("curl_global_init");
    return fn ? fn(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void) {
    static const auto fn = Find<CURL* (*)()>("curl_easy_init");
    return fn ? fn() : nullptr;
}

// The one argument after the option is a long, a pointer, a function or an offset, as the
// option's number says.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    static const auto fn = Find<CURLcode (*)(CURL*, CURLoption, ...)>("curl_easy_setopt");
    if (!fn) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = fn(curl, option, va_arg(args, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = fn(curl, option, va_arg(args, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        result = fn(curl, option, va_arg(args, void (*)()));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = fn(curl, option, va_arg(args, curl_off_t));
    } else {
        result = fn(curl, option, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

CURLcode curl_easy_perform(CURL* curl) {
    static const auto fn = Find<CURLcode (*)(CURL*)>("curl_easy_perform");
    return fn ? fn(curl) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* curl) {
    static const auto fn = Find<void (*)(CURL*)>("curl_easy_cleanup");
    if (fn) fn(curl);
}

// Every query answers through one pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    static const auto fn = Find<CURLcode (*)(CURL*, CURLINFO, ...)>("curl_easy_getinfo");
    if (!fn) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    CURLcode result = fn(curl, info, va_arg(args, void*));
    va_end(args);
    return result;
}

const char* curl_easy_strerror(CURLcode code) {
    static const auto fn = Find<const char* (*)(CURLcode)>("curl_easy_strerror");
    if (fn) return fn(code);
    return code == CURLE_FAILED_INIT ? "the network library (libcurl) cannot be loaded" : "network error";
}

// The transfer runs on a multi handle, so that the main thread can wake and cancel it.
CURLM* curl_multi_init(void) {
    static const auto fn = Find<CURLM* (*)()>("curl_multi_init");
    return fn ? fn() : nullptr;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
    static const auto fn = Find<CURLMcode (*)(CURLM*, CURL*)>("curl_multi_add_handle");
    return fn ? fn(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
    static const auto fn = Find<CURLMcode (*)(CURLM*, CURL*)>("curl_multi_remove_handle");
    return fn ? fn(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    static const auto fn = Find<CURLMcode (*)(CURLM*, int*)>("curl_multi_perform");
    return fn ? fn(multi, running) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extra[], unsigned int count, int timeoutMs, int* ready) {
    static const auto fn = Find<CURLMcode (*)(CURLM*, struct curl_waitfd*, unsigned int, int, int*)>("curl_multi_poll");
    return fn ? fn(multi, extra, count, timeoutMs, ready) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
    static const auto fn = Find<CURLMcode (*)(CURLM*)>("curl_multi_wakeup");
    return fn ? fn(multi) : CURLM_INTERNAL_ERROR;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    static const auto fn = Find<CURLMsg* (*)(CURLM*, int*)>("curl_multi_info_read");
    if (left) *left = 0;
    return fn ? fn(multi, left) : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    static const auto fn = Find<CURLMcode (*)(CURLM*)>("curl_multi_cleanup");
    return fn ? fn(multi) : CURLM_INTERNAL_ERROR;
}

}  // extern "C"
