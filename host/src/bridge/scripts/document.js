// Behaviours the host adds to every document: external links, the drag region of the custom
// title bar, and the dialog module in place of the engine's alert and confirm boxes.
(function () {
  'use strict';

  const host = window.__VANTOR_HOST__;
  const label = host.metadata.currentWindow.label;

  const EXTERNAL = /^(https?:\/\/|mailto:|tel:)/i;
  const INTERACTIVE =
    'a, button, input, select, textarea, label, summary, [contenteditable]:not([contenteditable="false"]), ' +
    '[tabindex]:not([tabindex="-1"]), [role="button"], [role="link"], [role="menuitem"], [role="tab"], ' +
    '[role="checkbox"], [role="radio"], [role="switch"], [role="option"]';

  // A click inside a target="_blank" anchor with a web, mail or phone address opens it with
  // the system instead of the engine.
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || !(event.target instanceof Element)) return;
    const anchor = event.target.closest('a');
    if (!anchor || anchor.target !== '_blank' || !EXTERNAL.test(anchor.href)) return;
    event.preventDefault();
    host.invoke('plugin:shell|open', { path: anchor.href }).catch((error) => console.warn('[Vantor] could not open', anchor.href, error));
  });

  // Walking out from the pressed element: the nearest marker decides; an interactive element
  // without a marker keeps its own mouse behaviour.
  function startsDrag(pressed) {
    for (let node = pressed; node; node = node.parentElement) {
      const marker = node.getAttribute('data-drag-region');
      if (marker === 'false') return false;
      if (marker === 'deep') return true;
      if ((marker === '' || marker === 'true') && node === pressed) return true;
      if (marker === null && node.matches(INTERACTIVE)) return false;
    }
    return false;
  }

  window.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || !(event.target instanceof Element) || !startsDrag(event.target)) return;
    if (event.detail === 1) {
      host.invoke('plugin:window|start_dragging', { label }).catch(() => {});
    } else if (event.detail === 2) {
      host.invoke('plugin:window|internal_toggle_maximize', { label }).catch(() => {});
    }
  });

  Object.defineProperty(window, 'alert', {
    value: (message) => {
      host.invoke('plugin:dialog|message', { message: String(message) }).catch(() => {});
    },
    configurable: true,
    writable: true,
  });
  // The confirm command is not granted; answering "no" at once keeps a page that relies on
  // confirm from going ahead with what it asked about.
  Object.defineProperty(window, 'confirm', {
    value: (message) => {
      host.invoke('plugin:dialog|confirm', { message: String(message) }).catch(() => {});
      return false;
    },
    configurable: true,
    writable: true,
  });
})();
