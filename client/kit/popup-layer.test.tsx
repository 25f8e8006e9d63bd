import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { Dialog, DialogContent, DialogTitle } from './dialog';
import { DropdownContent, DropdownItem, DropdownMenu, DropdownTrigger } from './dropdown';
import { Popover, PopoverContent, PopoverTrigger } from './popover';

function Menus({ name }: { name: string }) {
  return (
    <>
      <DropdownMenu open modal={false}>
        <DropdownTrigger>{name} menu</DropdownTrigger>
        <DropdownContent aria-label={`${name} menu`}>
          <DropdownItem>Item</DropdownItem>
        </DropdownContent>
      </DropdownMenu>
      <Popover open>
        <PopoverTrigger>{name} popover</PopoverTrigger>
        <PopoverContent aria-label={`${name} popover`}>Body</PopoverContent>
      </Popover>
    </>
  );
}

describe('pop-up stacking', () => {
  it('puts pop-ups opened from a dialog above the dialog, and others on the dropdown layer', () => {
    render(
      <>
        <Menus name="Page" />
        <Dialog open>
          <DialogContent aria-describedby={undefined}>
            <DialogTitle>Dialog</DialogTitle>
            <Menus name="Dialog" />
          </DialogContent>
        </Dialog>
      </>,
    );
    for (const kind of ['menu', 'popover']) {
      expect(screen.getByLabelText(`Dialog ${kind}`).className).toContain(
        'z-[calc(var(--layer-modal)+1)]',
      );
      expect(screen.getByLabelText(`Page ${kind}`).className).toContain('z-(--layer-dropdown)');
    }
  });
});
