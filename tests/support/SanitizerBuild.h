#pragma once

// RUMBLIX_SANITIZER_BUILD is 1 where a sanitizer interposes the C library's allocation and lock
// functions, so that the test counters must leave those functions to it; 0 otherwise.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    #define RUMBLIX_SANITIZER_BUILD 1
#elif defined(__has_feature)
    #if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
        #define RUMBLIX_SANITIZER_BUILD 1
    #endif
#endif

#ifndef RUMBLIX_SANITIZER_BUILD
    #define RUMBLIX_SANITIZER_BUILD 0
#endif
