import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { ConfirmDialog } from './confirm-dialog';

/** A row action that opens the dialog from state, as the screens do, with no dialog trigger. */
function Row({ busy = false, onConfirm }: { busy?: boolean; onConfirm: () => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button">Before</button>
      <button type="button" onClick={() => setOpen(true)}>
        Revoke ci-runner
      </button>
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title="Revoke this key?"
        description="Runners using it start receiving 401 responses."
        cancelLabel="Keep key"
        confirmLabel="Revoke key"
        busy={busy}
        onConfirm={onConfirm}
      />
    </>
  );
}

describe('ConfirmDialog', () => {
  it('keeps focus inside while open and gives it back to the opener on close', async () => {
    const user = userEvent.setup();
    const onConfirm = vi.fn();
    render(<Row onConfirm={onConfirm} />);
    const opener = screen.getByRole('button', { name: 'Revoke ci-runner' });
    await user.click(opener);

    const dialog = screen.getByRole('dialog', { name: 'Revoke this key?' });
    expect(dialog).toHaveAccessibleDescription('Runners using it start receiving 401 responses.');
    // The harmless choice comes first.
    expect(screen.getByRole('button', { name: 'Keep key' })).toHaveFocus();
    for (let step = 0; step < 4; step += 1) {
      await user.tab();
      expect(dialog).toContainElement(document.activeElement as HTMLElement);
    }

    await user.click(screen.getByRole('button', { name: 'Revoke key' }));
    expect(onConfirm).toHaveBeenCalledOnce();
    await user.keyboard('{Escape}');
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(opener).toHaveFocus();

    await user.click(opener);
    await user.click(screen.getByRole('button', { name: 'Keep key' }));
    await waitFor(() => expect(opener).toHaveFocus());
  });

  it('stays open while the action runs', async () => {
    const user = userEvent.setup();
    render(<Row busy onConfirm={() => undefined} />);
    await user.click(screen.getByRole('button', { name: 'Revoke ci-runner' }));
    expect(screen.getByRole('button', { name: 'Keep key' })).toBeDisabled();
    await user.keyboard('{Escape}');
    expect(screen.getByRole('dialog', { name: 'Revoke this key?' })).toBeInTheDocument();
  });
});
