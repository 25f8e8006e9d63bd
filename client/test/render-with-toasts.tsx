import type { ReactElement } from 'react';
import { DetailsPanelProvider, useDetailsPanelHost } from '../core/details-panel';
import { ToastProvider, useToasts } from '../core/toast';
import { renderWithProviders, type ProviderOptions } from './render-with-providers';

/** The toasts on screen as plain text, so that tests can read what a mutation said. */
function ToastList() {
  const toasts = useToasts();
  return (
    <ul aria-label="Toasts">
      {toasts.map((toast) => (
        <li key={toast.id} data-tone={toast.tone}>
          {toast.title}
          {toast.description ? ` — ${toast.description}` : ''}
        </li>
      ))}
    </ul>
  );
}

/** Where the right panel's content lands, as the shell provides it. */
function PanelHost() {
  const { shown, setTarget } = useDetailsPanelHost();
  return <aside ref={setTarget} aria-label="Right panel" hidden={!shown} />;
}

/** A screen with the shell's toast queue and right panel around it. */
export function renderScreen(ui: ReactElement, options?: ProviderOptions) {
  return renderWithProviders(
    <ToastProvider>
      <DetailsPanelProvider>
        {ui}
        <PanelHost />
        <ToastList />
      </DetailsPanelProvider>
    </ToastProvider>,
    options,
  );
}
