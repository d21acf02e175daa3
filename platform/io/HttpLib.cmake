# cpp-httplib is Debian's compiled build: its pkg-config flags (OpenSSL, zlib, brotli support) fix the
# library's ABI, so everything that includes httplib.h must see the same definitions.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
if(TARGET ${target})
  get_target_property(rr_hook_type ${target} TYPE)
  if(rr_hook_type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE PkgConfig::HTTPLIB)
  else()
    target_link_libraries(${target} PUBLIC PkgConfig::HTTPLIB)
  endif()
endif()
