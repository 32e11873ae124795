// Runtime helpers that SDL's page code calls without declaring them (emcc --js-library).
mergeInto(LibraryManager.library, {
  zedu_page_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  zedu_page_runtime: function () {},
});
