// The host bridge, injected into the top frame before any document script runs. The
// invocation key lives only inside this closure; everything the transport needs from the page
// is captured now, before a document script could replace it.
(function () {
  'use strict';

  const config = __VANTOR_BRIDGE_CONFIG__;
  const SERIALIZE_HOOK = '__VANTOR_TO_IPC__';
  const apply = Reflect.apply;
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const encodeComponent = encodeURIComponent;
  const warn = console.warn.bind(console);
  const randomValues = crypto.getRandomValues.bind(crypto);
  const nativeFetch = typeof window.fetch === 'function' ? window.fetch : null;
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers ? handlers[config.channel] : null;
  const channelPost = channel ? channel.postMessage : null;

  const callbacks = new Map();

  function transformCallback(callback, once = false) {
    let id;
    do {
      id = randomValues(new Uint32Array(1))[0];
    } while (callbacks.has(id));
    callbacks.set(id, (data) => {
      if (once) callbacks.delete(id);
      return callback && callback(data);
    });
    return id;
  }

  function unregisterCallback(id) {
    callbacks.delete(id);
  }

  function runCallback(id, data) {
    const callback = callbacks.get(id);
    if (callback) {
      callback(data);
    } else {
      warn(`[Vantor] Couldn't find callback id ${id}. This can happen when the document reloads while a command is running.`);
    }
  }

  function isBinary(value) {
    return value instanceof ArrayBuffer || ArrayBuffer.isView(value);
  }

  function bytesOf(value) {
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
    return Uint8Array.from(value);
  }

  function replacer(_key, value) {
    if (value instanceof Map) return Object.fromEntries(value);
    if (isBinary(value)) return Array.from(bytesOf(value));
    if (value && typeof value[SERIALIZE_HOOK] === 'function') return value[SERIALIZE_HOOK]();
    return value;
  }

  function encode(payload) {
    if (isBinary(payload) || Array.isArray(payload)) {
      return { contentType: 'application/octet-stream', body: bytesOf(payload) };
    }
    return { contentType: 'application/json', body: stringify(payload === undefined ? {} : payload, replacer) };
  }

  let schemeBlocked = false;

  function postOverChannel(message) {
    const options = Object.assign({}, message.options, { customProtocolIpcBlocked: true });
    const text = stringify(
      { cmd: message.cmd, callback: message.callback, error: message.error, payload: message.payload, options, key: config.key },
      replacer,
    );
    apply(channelPost, channel, [text]).then(
      (reply) => {
        const answer = parse(reply);
        runCallback(answer.ok ? message.callback : message.error, answer.value);
      },
      (failure) => runCallback(message.error, String(failure)),
    );
  }

  async function decode(response) {
    const type = response.headers.get('Content-Type') || '';
    if (type.startsWith('application/json')) return response.json();
    if (type.startsWith('text/plain')) return response.text();
    return response.arrayBuffer();
  }

  function post(message) {
    if (schemeBlocked || !nativeFetch) {
      postOverChannel(message);
      return;
    }
    const { contentType, body } = encode(message.payload);
    const headers = Object.create(null);
    const extra = message.options && message.options.headers;
    if (extra) {
      for (const [name, value] of Object.entries(extra)) headers[name] = String(value);
    }
    headers['Content-Type'] = contentType;
    headers['X-Vantor-Callback'] = String(message.callback);
    headers['X-Vantor-Error'] = String(message.error);
    headers['X-Vantor-Invoke-Key'] = config.key;
    apply(nativeFetch, window, [`${config.ipcOrigin}/${encodeComponent(message.cmd)}`, { method: 'POST', body, headers }]).then(
      async (response) => {
        const ok = response.headers.get('X-Vantor-Outcome') === 'ok';
        runCallback(ok ? message.callback : message.error, await decode(response));
      },
      (failure) => {
        if (!channelPost) {
          runCallback(message.error, String(failure));
          return;
        }
        warn('IPC custom protocol failed, falling back to posting messages:', failure);
        schemeBlocked = true;
        postOverChannel(message);
      },
    );
  }

  // Messages wait here, in order, while no transport exists yet.
  const queue = [];
  const transportReady = () => Boolean(nativeFetch || channelPost);

  function flushWhenReady() {
    if (!transportReady()) {
      setTimeout(flushWhenReady, 50);
      return;
    }
    while (queue.length > 0) post(queue.shift());
  }

  function send(message) {
    if (queue.length === 0 && transportReady()) {
      post(message);
      return;
    }
    queue.push(message);
    if (queue.length === 1) setTimeout(flushWhenReady, 50);
  }

  function invoke(cmd, args = {}, options) {
    return new Promise((resolve, reject) => {
      const callback = transformCallback((result) => {
        resolve(result);
        callbacks.delete(error);
      }, true);
      const error = transformCallback((failure) => {
        reject(failure);
        callbacks.delete(callback);
      }, true);
      send({ cmd, callback, error, payload: args, options });
    });
  }

  function convertFileSrc(path, protocol = 'asset') {
    return `${protocol}://localhost/${encodeComponent(path)}`;
  }

  const host = Object.freeze({
    invoke,
    transformCallback,
    unregisterCallback,
    runCallback,
    convertFileSrc,
    metadata: Object.freeze({
      currentWindow: Object.freeze({ label: config.label }),
      currentWebview: Object.freeze({ label: config.label }),
    }),
    os: Object.freeze(config.os),
  });
  Object.defineProperty(window, '__VANTOR_HOST__', { value: host, enumerable: false, configurable: false, writable: false });
})();
